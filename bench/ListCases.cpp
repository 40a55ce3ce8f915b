// The four global-list functions for lists of 1 to 1,000,000 entries.
//
// The direct side of a read does the C-layer work that the library's read
// does: the list read, and for each entry the empty object that a new
// wrapper's default constructor creates and gives back when it takes the
// entry's handle. The direct side of a write makes the handle array, fills
// it, replaces the list and releases the array. What is left is the library's
// own work: the pointer array, the wrappers and the loops.
#include <vector>

#include "VOKTParasolid.h"
#include "VOKTopParasolidC.h"

#include "Cases.h"
#include "support/GlobalListKinds.h"

namespace bench {
namespace {

using Layers = LayerKind;
using LayerFilters = LayerFilterKind;

// The C layer's own way to the list: make the array, fill it, replace, release.
template <class Kind>
void ReplaceList(int count, void* const* handles) {
    void** slots = nullptr;
    Kind::MakeArray(count, slots);
    if (slots == nullptr) return;
    for (int i = 0; i < count; ++i) slots[i] = handles[i];
    bool replaced = Kind::SetList(count, slots);
    Keep(replaced);
    if (slots != nullptr) Kind::ReleaseArray(slots);
}

// Fills the global list with entries objects; the list keeps copies.
template <class Kind>
void FillList(int entries) {
    std::vector<void*> handles(static_cast<std::size_t>(entries));
    for (void*& handle : handles) handle = Kind::Create();
    ReplaceList<Kind>(entries, handles.data());
    for (void* handle : handles) Kind::ReleaseObject(handle);
}

template <class Kind>
class ListRead : public Operation {
public:
    explicit ListRead(int entries) { FillList<Kind>(entries); }
    ~ListRead() override { Tidy(); }
    void Wrapper() override {
        bool ok = Kind::Read(&count_, &wrappers_);
        Keep(ok);
    }
    void Direct() override {
        bool ok = Kind::GetList(&count_, &handles_);
        Keep(ok);
        if (!ok || handles_ == nullptr) return;
        for (int i = 0; i < count_; ++i) {
            if (handles_[i] == nullptr) continue;
            void* empty = Kind::Create();
            Kind::ReleaseObject(empty);
        }
    }
    // Deletes the wrappers (each releases its object) or releases the objects
    // read directly.
    void Tidy() override {
        if (wrappers_ != nullptr) {
            for (int i = 0; i < count_; ++i) delete wrappers_[i];
            delete[] wrappers_;
            wrappers_ = nullptr;
        }
        if (handles_ != nullptr) {
            for (int i = 0; i < count_; ++i) {
                if (handles_[i] != nullptr) Kind::ReleaseObject(handles_[i]);
            }
            handles_ = nullptr;  // the C layer's array, not ours
        }
    }

private:
    int count_ = 0;
    typename Kind::Wrapper** wrappers_ = nullptr;
    void** handles_ = nullptr;
};

template <class Kind>
class ListWrite : public Operation {
public:
    explicit ListWrite(int entries) {
        wrappers_.reserve(static_cast<std::size_t>(entries));
        handles_.reserve(static_cast<std::size_t>(entries));
        for (int i = 0; i < entries; ++i) {
            wrappers_.push_back(new typename Kind::Wrapper());
            handles_.push_back(wrappers_.back()->GetData());
        }
    }
    ~ListWrite() override {
        for (auto* wrapper : wrappers_) delete wrapper;
    }
    void Wrapper() override {
        typename Kind::Wrapper** wrappers = wrappers_.data();
        bool ok = Kind::Write(static_cast<int>(wrappers_.size()), wrappers);
        Keep(ok);
    }
    void Direct() override { ReplaceList<Kind>(static_cast<int>(handles_.size()), handles_.data()); }

private:
    std::vector<typename Kind::Wrapper*> wrappers_;
    std::vector<void*> handles_;
};

template <class Kind>
void AddKind(std::vector<Case>& cases, int entries) {
    std::string suffix = "/" + std::to_string(entries);
    cases.push_back({Group::List, Kind::read + suffix, entries,
                     [entries] { return std::unique_ptr<Operation>(new ListRead<Kind>(entries)); }});
    cases.push_back({Group::List, Kind::write + suffix, entries,
                     [entries] { return std::unique_ptr<Operation>(new ListWrite<Kind>(entries)); }});
}

}  // namespace

void AddListCases(std::vector<Case>& cases) {
    for (int entries : {1, 100, 10000, 1000000}) {
        AddKind<Layers>(cases, entries);
        AddKind<LayerFilters>(cases, entries);
    }
}

}  // namespace bench
