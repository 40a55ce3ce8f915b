/**
 * @file
 * Optional owners for what VOKTParasolid hands out. Header-only and inline:
 * nothing here is exported, and the library does not use it. C++11.
 *
 * - VOKTParasolidNameOwner<char> and VOKTParasolidNameOwner<unsigned short>
 *   own a name from GetLayerName or GetLayerFilterName: delete[].
 * - VOKTParasolidListOwner<VOKTParasolidLayer> and
 *   VOKTParasolidListOwner<VOKTParasolidLayerFilter> own what
 *   api_get_parasolid_layers or api_get_parasolid_layerfilters hands out:
 *   delete for each wrapper (which releases its C-layer object), then delete[]
 *   for the array.
 * - A layer from GetLayerAt is one object: std::unique_ptr owns it.
 *
 * Owners are not copied; they move. out() and the list's *_out() free what
 * the owner holds and lend the variable that the call fills; after a failed
 * call the owner holds nothing.
 *
 * @code
 *   {
 *       VOKTParasolidListOwner<VOKTParasolidLayer> layers;
 *       if (!api_get_parasolid_layers(layers.count_out(), layers.array_out()))
 *           return;  // nothing was handed out, nothing is freed
 *       for (int i = 0; i < layers.size(); ++i) {
 *           VOKTParasolidNameOwner<char> name;
 *           if (layers[i] && layers[i]->GetLayerName(name.out()).GetCode() == ResultSuccess)
 *               Show(name.get());  // the client's own
 *       }  // each name: delete[]
 *   }  // each layer: delete, then the array: delete[]
 * @endcode
 *
 * The destructors are noexcept, as are those of the wrappers they delete.
 * The examples (@ref first_client.cpp, @ref filter_layers.cpp,
 * @ref write_list.cpp) use them; @ref ownership says what each kind is.
 */
#ifndef VOKTPARASOLIDOWNERS_H
#define VOKTPARASOLIDOWNERS_H

#include "VOKTParasolid.h"

/**
 * @ingroup ownership
 * Owns one name that the library handed out and frees it with delete[].
 *
 * @tparam Unit char or unsigned short: the width of the name.
 */
template <typename Unit>
class VOKTParasolidNameOwner {
public:
    /** An owner that holds nothing. */
    VOKTParasolidNameOwner() noexcept : name_(nullptr) {}
    /**
     * Takes a name.
     *
     * @param name a name from GetLayerName or GetLayerFilterName, or null;
     *        freed with delete[] when the owner goes.
     */
    explicit VOKTParasolidNameOwner(Unit* name) noexcept : name_(name) {}
    /**
     * Takes other's name; other then holds nothing.
     *
     * @param other the owner moved from.
     */
    VOKTParasolidNameOwner(VOKTParasolidNameOwner&& other) noexcept : name_(other.release()) {}
    /**
     * Frees the name held, unless it is other's, and takes other's; other
     * then holds nothing.
     *
     * @param other the owner moved from.
     * @return this owner.
     */
    VOKTParasolidNameOwner& operator=(VOKTParasolidNameOwner&& other) noexcept {
        reset(other.release());
        return *this;
    }
    /** Not copied: a name has one owner. */
    VOKTParasolidNameOwner(const VOKTParasolidNameOwner&) = delete;
    /** Not copied: a name has one owner. */
    VOKTParasolidNameOwner& operator=(const VOKTParasolidNameOwner&) = delete;
    /** Frees the name held with delete[]. */
    ~VOKTParasolidNameOwner() { delete[] name_; }

    /**
     * Lends the name.
     *
     * @return the name held, null when there is none; it stays the owner's.
     */
    Unit* get() const noexcept { return name_; }
    /**
     * Gives the name up without freeing it.
     *
     * @return the name held, now the caller's to delete[]; the owner then
     *         holds nothing.
     */
    Unit* release() noexcept {
        Unit* name = name_;
        name_ = nullptr;
        return name;
    }
    /**
     * Frees the name held and takes another; the name already held changes
     * nothing.
     *
     * @param name the name taken, or null for none.
     */
    void reset(Unit* name = nullptr) noexcept {
        if (name == name_) return;
        delete[] name_;
        name_ = name;
    }
    /**
     * Frees the name held and lends the variable for GetLayerName(Unit*&) or
     * GetLayerFilterName(Unit*&) to fill; after a failed read it stays null.
     *
     * @return the owner's variable, null.
     */
    Unit*& out() noexcept {
        reset();
        return name_;
    }

private:
    Unit* name_;
};

/**
 * @ingroup ownership
 * Owns the array of a list read and the wrappers in it: deletes each wrapper
 * (which releases its C-layer object), then the array with delete[].
 *
 * @tparam Wrapper VOKTParasolidLayer or VOKTParasolidLayerFilter.
 */
template <typename Wrapper>
class VOKTParasolidListOwner {
public:
    /** An owner that holds nothing. */
    VOKTParasolidListOwner() noexcept : count_(0), array_(nullptr) {}
    /**
     * Takes an array and the wrappers in it.
     *
     * @param count the number of entries in array.
     * @param array count wrapper pointers (null entries allowed), or null.
     */
    VOKTParasolidListOwner(int count, Wrapper** array) noexcept : count_(count), array_(array) {}
    /**
     * Takes other's array; other then holds nothing.
     *
     * @param other the owner moved from.
     */
    VOKTParasolidListOwner(VOKTParasolidListOwner&& other) noexcept : count_(other.count_), array_(other.array_) {
        other.count_ = 0;
        other.array_ = nullptr;
    }
    /**
     * Frees what this owner holds and takes other's array; other then holds
     * nothing. Moving an owner to itself changes nothing.
     *
     * @param other the owner moved from.
     * @return this owner.
     */
    VOKTParasolidListOwner& operator=(VOKTParasolidListOwner&& other) noexcept {
        if (this != &other) {
            const int count = other.count_;
            reset(count, other.release());
        }
        return *this;
    }
    /** Not copied: a list has one owner. */
    VOKTParasolidListOwner(const VOKTParasolidListOwner&) = delete;
    /** Not copied: a list has one owner. */
    VOKTParasolidListOwner& operator=(const VOKTParasolidListOwner&) = delete;
    /** Deletes each wrapper, then the array. */
    ~VOKTParasolidListOwner() { free_list(); }

    /**
     * The number of entries in the array held.
     *
     * @return the count, or 0 without an array or for a count below 0,
     *         whatever count a list read wrote.
     */
    int size() const noexcept { return array_ && count_ > 0 ? count_ : 0; }
    /**
     * Lends one entry; index is not checked.
     *
     * @param index from 0 to size() - 1.
     * @return the wrapper there, still the owner's; null where the library
     *         could not allocate it.
     */
    Wrapper* operator[](int index) const noexcept { return array_[index]; }
    /**
     * Lends the array, for example to hand it back with
     * api_set_parasolid_layers.
     *
     * @return the array held, null when there is none; it stays the owner's.
     */
    Wrapper** get() const noexcept { return array_; }
    /**
     * Gives up the array and its wrappers without freeing them; read size()
     * first.
     *
     * @return the array, now the caller's; the owner then holds nothing.
     */
    Wrapper** release() noexcept {
        Wrapper** array = array_;
        count_ = 0;
        array_ = nullptr;
        return array;
    }
    /**
     * Frees what the owner holds, unless array is the array held, and takes
     * array with count entries.
     *
     * @param count the number of entries in array.
     * @param array the array taken, or null for none.
     */
    void reset(int count = 0, Wrapper** array = nullptr) noexcept {
        if (array != array_) free_list();
        count_ = count;
        array_ = array;
    }
    /**
     * Frees what the owner holds and lends its count for a list read to
     * fill. The read may write a count and leave the array variable null;
     * size() is then 0 and nothing is freed.
     *
     * @return the owner's count variable.
     */
    int* count_out() noexcept {
        reset();
        return &count_;
    }
    /**
     * Frees what the owner holds and lends its array variable for a list read
     * to fill; a read that answers false or finds the list empty leaves it
     * null.
     *
     * @return the owner's array variable.
     */
    Wrapper*** array_out() noexcept {
        reset();
        return &array_;
    }

private:
    void free_list() noexcept {
        for (int i = 0; i < size(); ++i) delete array_[i];
        delete[] array_;
    }

    int count_;
    Wrapper** array_;
};

#endif
