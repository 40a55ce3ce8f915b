// Reads a byte string as a sequence of library calls on a few documents,
// layers, layer filters and the global lists, with host faults and failed
// allocations mixed in, and checks after every call what must hold whatever
// the host answered. A violation prints what broke and aborts.
//
// Each step takes a control byte, then an operation byte, then what the
// operation reads as arguments (missing bytes read as 0):
//   control bit 7: the library's n-th allocation in this call fails,
//                  n = bits 3-5 plus 1
//   control bit 6: a host fault at the call's journal position bits 3-5,
//                  of the kind bits 0-2 (see FaultOf)
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <sanitizer/allocator_interface.h>

#include "Invariants.h"
#include "VOKTParasolid.h"
#include "VOKTStandin.h"
#include "VOKTop.h"
#include "VOKTopParasolidC.h"
#include "support/AllocFaults.h"
#include "support/PrivateReach.h"

namespace call = standin::call;

namespace {

constexpr int kDocuments = 3;
constexpr int kLayers = 6;
constexpr int kFilters = 3;
constexpr int kVisus = 2;
constexpr std::uintptr_t kGarbage = 0x5A5A5A5A;

[[noreturn]] void Broken(const std::string& what) {
    std::fprintf(stderr, "call fuzzer: %s\n", what.c_str());
    std::abort();
}

void Require(bool ok, const std::string& what) {
    if (!ok) Broken(what);
}

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool More() const { return at_ < size_; }
    std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
    int Below(int n) { return Next() % n; }
    bool Flag() { return (Next() & 1) != 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

standin::Fault FaultOf(int kind, int position) {
    switch (kind) {
        case 0: return standin::Fault::Fail(0x01000077);
        case 1: return standin::Fault::FailWriting(kGarbage, 0x01000077);
        case 2: return standin::Fault::Null();
        case 3: return standin::Fault::NullEntry(position % 3);
        case 4:
            // The rarer kinds share one value.
            if (position % 3 == 1) return standin::Fault::Count(position > 3 ? -1 : 0);
            if (position % 3 == 2) return standin::Fault::SwapArray(position > 3);
            return standin::Fault::CopyInPlace();
        case 5: return standin::Fault::Code(5);
        case 6: return standin::Fault::Code(position % 2 == 0 ? 0 : 0x01000066);
        default: return standin::Fault::Throw(0x7E00 + position);
    }
}

// A part tag array that GetParts handed out: readable, unchanged, until its
// document is destroyed or assigned to.
struct HandedTags {
    const int* tags;
    std::vector<int> values;
};

struct World {
    std::unique_ptr<VOKTParasolidDocument> documents[kDocuments];
    std::vector<HandedTags> handed[kDocuments];
    std::unique_ptr<VOKTParasolidLayer> layers[kLayers];
    std::unique_ptr<VOKTParasolidLayerFilter> filters[kFilters];
    VOKTopVisuData visus[kVisus];
    int orphanedVisuHandles = 0;  // see CountOrphans
    std::vector<std::uintptr_t> offered;  // records handed to VOKTCDocument_SetNativeData

    // The caller's layers and filters that hold an object, for the
    // operations that hand several to the C layer: one without an object
    // would put a null handle among them, which the C layer rejects.
    std::vector<VOKTParasolidLayer*> LayerPointers(int most) { return Holding(layers, most); }
    std::vector<VOKTParasolidLayerFilter*> FilterPointers(int most) { return Holding(filters, most); }

    template <class Wrapper, std::size_t N>
    static std::vector<Wrapper*> Holding(std::unique_ptr<Wrapper> (&slots)[N], int most) {
        std::vector<Wrapper*> out;
        for (auto& w : slots)
            if (w && w->GetData() != nullptr && static_cast<int>(out.size()) < most) out.push_back(w.get());
        return out;
    }
};

// The call in progress: what was armed for it, and whether it threw as it
// should have.
struct Call {
    bool throwArmed = false;
    long throwId = 0;
    bool threw = false;
};

// A layer or filter goes only while nothing is armed: its destructor cannot
// pass a host exception on, so the C layer's release is taken not to throw
// there.
template <class Wrapper>
void Discard(Wrapper* gone) {
    if (gone == nullptr) return;
    standin::ClearScripts();
    delete gone;
}

// Puts made (null: nothing) in slot, discarding what the slot held.
template <class Wrapper>
void Replace(std::unique_ptr<Wrapper>& slot, Wrapper* made) {
    Wrapper* const gone = slot.release();
    slot.reset(made);
    Discard(gone);
}

// A new layer or filter from the library, kept in a free slot, or discarded.
template <class Wrapper, std::size_t N>
void Keep(std::unique_ptr<Wrapper> (&slots)[N], Wrapper* made) {
    if (made == nullptr) return;
    for (auto& slot : slots) {
        if (!slot) {
            slot.reset(made);
            return;
        }
    }
    Discard(made);
}

// A document goes only while nothing is armed: its destructor cannot pass
// a host exception on.
void DropDocument(World& world, int slot) {
    standin::ClearScripts();
    allocfaults::Disarm();
    world.documents[slot].reset();
    world.handed[slot].clear();
}

// A visualization handle that the C layer handed out, when the import
// result's constructor or SetImpl threw, is taken by nobody and stays with
// the host, which has no release for it.
void CountOrphans(World& world, const std::vector<standin::Call>& journal) {
    for (const standin::Call& call : journal) {
        if (call.name != call::VOKTCParasolidDocumentVisuData_GetVisualizationData || call.words.size() < 3 ||
            call.words[2] == 0)
            continue;
        bool taken = false;
        for (const standin::Call& gone : journal)
            taken = taken || (gone.name == call::VOKTopVisuImportResult_Destructor && gone.words.size() > 1 &&
                              gone.words[1] == call.words[2]);
        if (!taken) ++world.orphanedVisuHandles;
    }
}

template <class Unit>
void CheckName(const VOKTResult& result, Unit* name, Unit* before) {
    if (result.GetCode() != ResultSuccess) {
        Require(name == before, "a name pointer written on failure");
        return;
    }
    Require(name != before && name != nullptr, "no name handed over on success");
    std::size_t n = 0;
    while (name[n] != 0) ++n;  // a buffer overrun shows under AddressSanitizer
    delete[] name;
}

void Documents(World& world, Bytes& in, int op) {
    const int slot = in.Below(kDocuments);
    std::unique_ptr<VOKTParasolidDocument>& document = world.documents[slot];
    switch (op) {
        case 0:
        case 1: {
            int tags[8];
            const int count = in.Below(9) - 1;
            for (int& t : tags) t = in.Next();
            std::unique_ptr<VOKTParasolidDocument> made(op == 0 ? new VOKTParasolidDocument()
                                                                 : new VOKTParasolidDocument(count, tags));
            if (document) DropDocument(world, slot);
            document = std::move(made);
            break;
        }
        case 2: {
            const int from = in.Below(kDocuments);
            if (!world.documents[from]) break;
            std::unique_ptr<VOKTParasolidDocument> copy(new VOKTParasolidDocument(*world.documents[from]));
            if (document) DropDocument(world, slot);
            document = std::move(copy);
            break;
        }
        case 3: {
            const int from = in.Below(kDocuments);
            if (!document || !world.documents[from]) break;
            // Whatever the outcome, the target's former arrays may be gone.
            world.handed[slot].clear();
            *document = *world.documents[from];
            break;
        }
        case 4:
            if (document) DropDocument(world, slot);
            break;
        case 5: {
            if (!document) break;
            int count = -7;
            const int* const before = reinterpret_cast<const int*>(&world);
            const int* tags = before;
            const VOKTResult result = document->GetParts(count, tags);
            if (result.GetCode() == ResultInvalidObject) {
                Require(count == -7 && tags == before, "GetParts wrote its out-parameters for an invalid object");
            } else if (count > 0) {
                Require(tags != nullptr, "GetParts counted tags it did not hand out");
                world.handed[slot].push_back({tags, std::vector<int>(tags, tags + count)});
            } else {
                Require(count == 0 && tags == nullptr, "GetParts handed out an empty list as something else");
            }
            break;
        }
        case 6:
            if (document) document->DetachEntities();
            break;
        case 7:
            if (document) document->GetVisualizationData(world.visus[in.Below(kVisus)]);
            break;
        case 8: {
            // The framework fills the native data.
            if (!document) break;
            int tags[4] = {in.Next(), in.Next(), in.Next(), in.Next()};
            const char* const types[] = {"ZEMBMILPart", "zembmilpart", "ZEMBMILPart2", ""};
            standin::BindNativeData(document->GetData(), in.Below(6) - 1, tags, types[in.Below(4)]);
            break;
        }
    }
}

void Layers(World& world, Bytes& in, int op) {
    const int slot = in.Below(kLayers);
    std::unique_ptr<VOKTParasolidLayer>& layer = world.layers[slot];
    char name[] = "Layer";
    float color[4] = {0.5f, 0.25f, 1.0f, 1.0f};
    int entities[4] = {in.Next(), in.Next(), 3, 4};
    switch (op) {
        case 0: Replace(layer, new VOKTParasolidLayer()); break;
        case 1: {
            const int id = in.Next();
            char* const named = in.Flag() ? name : nullptr;
            const bool current = in.Flag();
            Replace(layer, new VOKTParasolidLayer(id, named, color, current, in.Below(5), entities));
            break;
        }
        case 2: {
            const int from = in.Below(kLayers);
            if (world.layers[from]) Replace(layer, new VOKTParasolidLayer(*world.layers[from]));
            break;
        }
        case 3: {
            const int from = in.Below(kLayers);
            if (layer && world.layers[from]) *layer = *world.layers[from];
            break;
        }
        case 4: Replace<VOKTParasolidLayer>(layer, nullptr); break;
        case 5: {
            if (!layer) break;
            const int which = in.Below(3);
            layer->SetData(which == 0 ? nullptr : which == 1 ? layer->GetData() : VOKTopParasolidC_CreateLayerObject());
            break;
        }
        case 6: {
            if (!layer) break;
            int value = -3;
            bool flag = false;
            int* pointer = nullptr;
            float out[4] = {0, 0, 0, 0};
            const unsigned short wide[] = {0x4C, 0xD83D, 0xDE00, 0};
            switch (in.Below(15)) {
                case 0: layer->AddEntity(in.Next()); break;
                case 1: layer->GetEntities(pointer); break;
                case 2: layer->GetEntityAt(in.Below(5) - 1, value); break;
                case 3: layer->GetNumberOfEntities(value); break;
                case 4: layer->SetEntities(in.Below(5), entities); break;
                case 5: layer->GetLayerColorRGBA(out); break;
                case 6: layer->SetLayerColorRGBA(color); break;
                case 7: layer->GetLayerId(value); break;
                case 8: layer->SetLayerId(in.Next()); break;
                case 9: layer->SetLayerName("Renamed"); break;
                case 10: layer->SetLayerName(wide); break;
                case 11: layer->IsCurrent(flag); break;
                case 12: layer->SetCurrent(in.Flag()); break;
                case 13: {
                    char* const before = name;
                    char* text = before;
                    CheckName(layer->GetLayerName(text), text, before);
                    break;
                }
                default: {
                    unsigned short* const before = reinterpret_cast<unsigned short*>(entities);
                    unsigned short* text = before;
                    CheckName(layer->GetLayerName(text), text, before);
                    break;
                }
            }
            break;
        }
        case 7: {
            if (!layer) break;
            const int from = in.Below(kLayers);
            switch (in.Below(3)) {
                case 0: Init(*layer); break;
                case 1: Init(*layer, 5, name, color, true, 2, entities); break;
                default:
                    if (world.layers[from]) CopyLayerData(*layer, *world.layers[from]);
                    break;
            }
            break;
        }
    }
}

void Filters(World& world, Bytes& in, int op) {
    const int slot = in.Below(kFilters);
    std::unique_ptr<VOKTParasolidLayerFilter>& filter = world.filters[slot];
    const auto type = static_cast<VOKTParasolidLayerFilterType>(in.Below(4));
    switch (op) {
        case 0: Replace(filter, new VOKTParasolidLayerFilter()); break;
        case 1: {
            std::vector<VOKTParasolidLayer*> layers = world.LayerPointers(in.Below(4));
            const int count = layers.empty() && in.Flag() ? -1 : static_cast<int>(layers.size());
            const bool current = in.Flag();
            Replace(filter, new VOKTParasolidLayerFilter("Filter", current, type, count,
                                                      layers.empty() ? nullptr : layers.data()));
            break;
        }
        case 2: {
            const int from = in.Below(kFilters);
            if (world.filters[from]) Replace(filter, new VOKTParasolidLayerFilter(*world.filters[from]));
            break;
        }
        case 3: {
            const int from = in.Below(kFilters);
            if (filter && world.filters[from]) *filter = *world.filters[from];
            break;
        }
        case 4: Replace<VOKTParasolidLayerFilter>(filter, nullptr); break;
        case 5: {
            if (!filter) break;
            const int which = in.Below(3);
            filter->SetData(which == 0   ? nullptr
                            : which == 1 ? filter->GetData()
                                         : VOKTopParasolidC_CreateLayerFilterObject());
            break;
        }
        case 6: {
            if (!filter) break;
            int value = -3;
            bool flag = false;
            VOKTParasolidLayerFilterType read = VOKTParasolidLayerFilterType_Layers;
            const unsigned short wide[] = {0x46, 0x131, 0};
            switch (in.Below(11)) {
                case 0: filter->GetNumLayers(value); break;
                case 1: filter->IsALLLayerFilter(flag); break;
                case 2: filter->IsCurrent(flag); break;
                case 3: filter->SetCurrent(in.Flag()); break;
                case 4: filter->SetLayerFilterName("Renamed"); break;
                case 5: filter->SetLayerFilterName(wide); break;
                case 6: filter->SetLayerFilterType(type); break;
                case 7: filter->GetLayerFilterType(read); break;
                case 8: {
                    std::vector<VOKTParasolidLayer*> layers = world.LayerPointers(1);
                    filter->AddLayer(layers.empty() || in.Flag() ? nullptr : layers[0]);
                    break;
                }
                case 9: {
                    char placeholder[] = "x";
                    char* text = placeholder;
                    CheckName(filter->GetLayerFilterName(text), text, placeholder);
                    break;
                }
                default: {
                    unsigned short placeholder[] = {1, 0};
                    unsigned short* text = placeholder;
                    CheckName(filter->GetLayerFilterName(text), text, placeholder);
                    break;
                }
            }
            break;
        }
        case 7: {
            if (!filter) break;
            VOKTParasolidLayer* const before = reinterpret_cast<VOKTParasolidLayer*>(&world);
            VOKTParasolidLayer* layer = before;
            const VOKTResult result = filter->GetLayerAt(in.Below(4) - 1, layer);
            if (result.GetCode() == ResultSuccess) {
                Require(layer != before && layer != nullptr, "GetLayerAt answered success without a layer");
                Keep(world.layers, layer);
            } else {
                Require(layer == before, "GetLayerAt wrote the caller's pointer on failure");
            }
            break;
        }
        case 8: {
            if (!filter) break;
            std::vector<VOKTParasolidLayer*> layers = world.LayerPointers(in.Below(5));
            filter->SetLayers(static_cast<int>(layers.size()), layers.empty() ? nullptr : layers.data());
            break;
        }
        case 9: {
            if (!filter) break;
            const int from = in.Below(kFilters);
            switch (in.Below(3)) {
                case 0: Init(*filter); break;
                case 1: {
                    std::vector<VOKTParasolidLayer*> layers = world.LayerPointers(2);
                    Init(*filter, "Again", true, type, static_cast<int>(layers.size()),
                         layers.empty() ? nullptr : layers.data());
                    break;
                }
                default:
                    if (world.filters[from]) CopyLayerFilterData(*filter, *world.filters[from]);
                    break;
            }
            break;
        }
    }
}

// A read hands out a new array of new wrappers; what it hands out the world
// keeps as far as its slots go. After a throw the array and the wrappers
// made before it are the caller's too.
template <class Wrapper, std::size_t N>
void ReadList(std::unique_ptr<Wrapper> (&slots)[N], bool (*read)(int* const, Wrapper*** const), Call& call) {
    int count = -5;
    Wrapper** const before = reinterpret_cast<Wrapper**>(&slots);
    Wrapper** list = before;
    bool answer = false;
    try {
        answer = read(&count, &list);
    } catch (...) {
        call.threw = true;
        if (list != before) {
            for (int i = 0; i < count; ++i) Keep(slots, list[i]);
            delete[] list;
        }
        throw;
    }
    if (!answer || count <= 0) {
        Require(list == before, "a read wrote the caller's array pointer with nothing to hand out");
        return;
    }
    if (list == before) return;  // no array from the C layer, or no memory for one
    for (int i = 0; i < count; ++i) Keep(slots, list[i]);
    delete[] list;
}

void GlobalLists(World& world, Bytes& in, int op, Call& call) {
    switch (op) {
        case 0: ReadList(world.layers, &api_get_parasolid_layers, call); break;
        case 1: {
            std::vector<VOKTParasolidLayer*> layers = world.LayerPointers(in.Below(5));
            VOKTParasolidLayer** list = in.Flag() && layers.empty() ? nullptr : layers.data();
            api_set_parasolid_layers(static_cast<int>(layers.size()), list);
            break;
        }
        case 2: ReadList(world.filters, &api_get_parasolid_layerfilters, call); break;
        default: {
            std::vector<VOKTParasolidLayerFilter*> filters = world.FilterPointers(in.Below(4));
            VOKTParasolidLayerFilter** list = in.Flag() && filters.empty() ? nullptr : filters.data();
            api_set_parasolid_layerfilters(static_cast<int>(filters.size()), list);
            break;
        }
    }
}

// What must hold between calls: the host holds nothing beyond the objects
// the world's wrappers own and the payloads of its visualization data, each
// wrapper's object is its own, and the arrays handed out by GetParts are
// intact.
void CheckWorld(World& world, const std::vector<standin::Call>& journal) {
    for (const std::string& f : sweep::DeactivationFindings(journal)) Broken(f);
    standin::Live expected = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<void*> held;
    for (auto& layer : world.layers) {
        if (!layer || layer->GetData() == nullptr) continue;
        Require(standin::IsLiveLayer(layer->GetData()), "a layer holds a dead layer object");
        held.push_back(layer->GetData());
        ++expected.layers;
    }
    for (auto& filter : world.filters) {
        if (!filter || filter->GetData() == nullptr) continue;
        Require(standin::IsLiveFilter(filter->GetData()), "a layer filter holds a dead filter object");
        held.push_back(filter->GetData());
        ++expected.filters;
    }
    for (std::size_t i = 0; i < held.size(); ++i)
        for (std::size_t j = i + 1; j < held.size(); ++j) Require(held[i] != held[j], "two wrappers share an object");
    for (const VOKTopVisuData& visu : world.visus) expected.visuPayloads += visu.GetPayload() != nullptr ? 1 : 0;
    expected.visuHandles = world.orphanedVisuHandles;
    for (const std::string& f : sweep::HostFindings(expected)) Broken(f);
    std::vector<const PartTagList*> owned;
    for (int d = 0; d < kDocuments; ++d) {
        if (world.documents[d]) owned.push_back(ListOf(*world.documents[d]));
        for (const HandedTags& h : world.handed[d])
            Require(std::vector<int>(h.tags, h.tags + h.values.size()) == h.values, "handed-out part tags changed");
    }
    for (const std::string& f : sweep::BoundRecordFindings(owned)) Broken(f);
}

// A record that the library handed to the host and has not freed. The
// allocator's quarantine keeps a freed record's address from coming back
// within one input.
bool StillAllocated(const void* record) {
    return __sanitizer_get_ownership(record) != 0 && __sanitizer_get_allocated_size(record) == sizeof(PartTagList);
}

void Step(World& world, Bytes& in) {
    const std::uint8_t control = in.Next();
    const std::uint8_t op = in.Next();
    const int family = op % 5;
    const int which = op / 5;
    const int position = (control >> 3) & 7;
    Call call;
    const std::size_t thrownBefore = standin::ThrowCount();

    standin::ClearJournal();
    if (control & 0x40) {
        // DropDocument disarms what did not fire before a document goes.
        const standin::Fault fault = FaultOf(control & 7, position);
        standin::InjectAtCall(static_cast<std::size_t>(position), fault);
        call.throwArmed = fault.kind == standin::FaultKind::Throw;
        call.throwId = fault.code;
    }
    if (control & 0x80) allocfaults::FailNth(position + 1);

    try {
        switch (family) {
            case 0: Documents(world, in, which % 9); break;
            case 1: Layers(world, in, which % 8); break;
            case 2: Filters(world, in, which % 10); break;
            case 3: GlobalLists(world, in, which % 4, call); break;
            default: Layers(world, in, 6); break;
        }
    } catch (const standin::HostException& e) {
        call.threw = true;
        Require(call.throwArmed, "a host exception with no Throw armed");
        Require(e.id() == call.throwId, "another host exception than the one armed");
        Require(static_cast<const void*>(&e) == standin::LastThrownAddress(), "a copy of the host's exception");
    }
    if (standin::ThrowCount() != thrownBefore && !call.threw) Broken("the host's exception did not reach the caller");
    standin::ClearScripts();
    allocfaults::Disarm();
    std::vector<standin::Call> journal = standin::Journal();
    sweep::NoteOfferedRecords(journal, world.offered);
    CountOrphans(world, journal);
    CheckWorld(world, journal);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    standin::Reset();
    allocfaults::Disarm();
    standin::Live none = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<std::uintptr_t> offered;
    {
        World world;
        Bytes in(data, size);
        for (int steps = 0; in.More() && steps < 64; ++steps) Step(world, in);
        for (int d = 0; d < kDocuments; ++d) DropDocument(world, d);
        none.visuHandles = world.orphanedVisuHandles;
        offered = world.offered;
        standin::ClearJournal();
    }
    for (const std::string& f : sweep::DeactivationFindings(standin::Journal())) Broken(f);
    // The records left to the host where its answers did not tell: empty,
    // and freed here as the host would. Anything else the library leaked,
    // libFuzzer's leak check reports for this input.
    std::vector<std::string> findings;
    sweep::FreeLeftRecords(offered, &StillAllocated, findings);
    for (const std::string& f : findings) Broken(f);
    for (const std::string& f : sweep::HostFindings(none)) Broken(f);
    return 0;
}
