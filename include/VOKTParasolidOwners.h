// Optional owners for what VOKTParasolid hands out. Header-only and inline:
// nothing here is exported, and the library does not use it.
//
// - VOKTParasolidNameOwner<char> and VOKTParasolidNameOwner<unsigned short>
//   own a name from GetLayerName or GetLayerFilterName: delete[].
// - VOKTParasolidListOwner<VOKTParasolidLayer> and
//   VOKTParasolidListOwner<VOKTParasolidLayerFilter> own what
//   api_get_parasolid_layers or api_get_parasolid_layerfilters hands out:
//   delete for each wrapper (which releases its C-layer object), then delete[]
//   for the array.
// - A layer from GetLayerAt is one object: std::unique_ptr owns it.
//
// Owners are not copied; they move. out() and the list's *_out() free what
// the owner holds and lend the variable that the call fills; after a failed
// call the owner holds nothing.
//
//   {
//       VOKTParasolidListOwner<VOKTParasolidLayer> layers;
//       if (!api_get_parasolid_layers(layers.count_out(), layers.array_out()))
//           return;  // nothing was handed out, nothing is freed
//       for (int i = 0; i < layers.size(); ++i) {
//           VOKTParasolidNameOwner<char> name;
//           if (layers[i] && layers[i]->GetLayerName(name.out()).GetCode() == ResultSuccess)
//               std::puts(name.get());
//       }  // each name: delete[]
//   }  // each layer: delete, then the array: delete[]
//
// The destructors are noexcept, as are those of the wrappers they delete.
#ifndef VOKTPARASOLIDOWNERS_H
#define VOKTPARASOLIDOWNERS_H

#include "VOKTParasolid.h"

// Unit: char or unsigned short.
template <typename Unit>
class VOKTParasolidNameOwner {
public:
    VOKTParasolidNameOwner() noexcept : name_(nullptr) {}
    explicit VOKTParasolidNameOwner(Unit* name) noexcept : name_(name) {}
    VOKTParasolidNameOwner(VOKTParasolidNameOwner&& other) noexcept : name_(other.release()) {}
    VOKTParasolidNameOwner& operator=(VOKTParasolidNameOwner&& other) noexcept {
        reset(other.release());
        return *this;
    }
    VOKTParasolidNameOwner(const VOKTParasolidNameOwner&) = delete;
    VOKTParasolidNameOwner& operator=(const VOKTParasolidNameOwner&) = delete;
    ~VOKTParasolidNameOwner() { delete[] name_; }

    Unit* get() const noexcept { return name_; }
    Unit* release() noexcept {
        Unit* name = name_;
        name_ = nullptr;
        return name;
    }
    void reset(Unit* name = nullptr) noexcept {
        if (name == name_) return;
        delete[] name_;
        name_ = name;
    }
    // For GetLayerName(Unit*&) and GetLayerFilterName(Unit*&).
    Unit*& out() noexcept {
        reset();
        return name_;
    }

private:
    Unit* name_;
};

// Wrapper: VOKTParasolidLayer or VOKTParasolidLayerFilter.
template <typename Wrapper>
class VOKTParasolidListOwner {
public:
    VOKTParasolidListOwner() noexcept : count_(0), array_(nullptr) {}
    // Takes the array and the count wrappers in it.
    VOKTParasolidListOwner(int count, Wrapper** array) noexcept : count_(count), array_(array) {}
    VOKTParasolidListOwner(VOKTParasolidListOwner&& other) noexcept : count_(other.count_), array_(other.array_) {
        other.count_ = 0;
        other.array_ = nullptr;
    }
    VOKTParasolidListOwner& operator=(VOKTParasolidListOwner&& other) noexcept {
        if (this != &other) {
            const int count = other.count_;
            reset(count, other.release());
        }
        return *this;
    }
    VOKTParasolidListOwner(const VOKTParasolidListOwner&) = delete;
    VOKTParasolidListOwner& operator=(const VOKTParasolidListOwner&) = delete;
    ~VOKTParasolidListOwner() { free_list(); }

    // The number of entries in the array held; 0 without one, whatever count
    // a list read wrote.
    int size() const noexcept { return array_ && count_ > 0 ? count_ : 0; }
    // An entry may be null where the library could not allocate its wrapper.
    Wrapper* operator[](int index) const noexcept { return array_[index]; }
    Wrapper** get() const noexcept { return array_; }
    // Gives up the array and its wrappers; read size() first.
    Wrapper** release() noexcept {
        Wrapper** array = array_;
        count_ = 0;
        array_ = nullptr;
        return array;
    }
    void reset(int count = 0, Wrapper** array = nullptr) noexcept {
        if (array != array_) free_list();
        count_ = count;
        array_ = array;
    }
    // For the count and array parameters of the list reads. The read may
    // write a count and leave the array variable null; nothing is freed then.
    int* count_out() noexcept {
        reset();
        return &count_;
    }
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
