// Names of layers and layer filters in both widths, and the strings that the
// name getters hand out.
#include "VOKTopParasolidC.h"

#include "Model.h"

using namespace standin;
using namespace standin::clayer;

namespace standin {
namespace clayer {

void Name::SetNarrow(const char* text) {
    narrow = text ? text : "";
    wide.assign(narrow.begin(), narrow.end());
    for (std::size_t i = 0; i < narrow.size(); ++i) wide[i] = static_cast<unsigned char>(narrow[i]);
}

void Name::SetWide(const unsigned short* text) {
    wide.clear();
    narrow.clear();
    for (const unsigned short* u = text; u && *u; ++u) {
        wide.push_back(*u);
        narrow.push_back(*u > 0x7F ? '?' : static_cast<char>(*u));
    }
}

}  // namespace clayer
}  // namespace standin

namespace {

std::string Text16(const unsigned short* text) { return text ? world::T(text) : std::string("(null)"); }

// The getters' common course: faults, the handle, then a new string of ours.
template <class Object, class Char, class Find, class Make>
bool GetName(const world::Armed& armed, void* handle, Char*& name, const char* where, Find find, Make make) {
    if (Failing(armed)) {
        if (armed.fault.writeOut) name = GarbagePointer<Char>(armed);
        return false;
    }
    Object* object = find(handle, where);
    if (!object) return false;
    if (armed.is(FaultKind::Null)) return true;
    name = make(object->data.name);
    world::NoteResult(world::W(name));
    return true;
}

char* Make8(const Name& n) { return NewString8(n.narrow); }
unsigned short* Make16(const Name& n) { return NewString16(n.wide); }

template <class Object, class Find>
bool SetNarrowName(const world::Armed& armed, void* handle, const char* name, const char* where, Find find) {
    if (Failing(armed)) return false;
    Object* object = find(handle, where);
    if (!object || !name) return false;
    object->data.name.SetNarrow(name);
    return true;
}

template <class Object, class Find>
bool SetWideName(const world::Armed& armed, void* handle, const unsigned short* name, const char* where, Find find) {
    if (Failing(armed)) return false;
    Object* object = find(handle, where);
    if (!object || !name) return false;
    object->data.name.SetWide(name);
    return true;
}

}  // namespace

bool VOKTopParasolidC_GetLayerName(void* layer, char*& name) {
    const char* where = call::VOKTopParasolidC_GetLayerName;
    world::Armed armed = world::Enter(where, {world::W(layer), world::W(&name)});
    return GetName<LayerObject>(armed, layer, name, where, FindLayer, Make8);
}

bool VOKTopParasolidC_GetLayerName(void* layer, unsigned short*& name) {
    const char* where = call::VOKTopParasolidC_GetLayerName_u16;
    world::Armed armed = world::Enter(where, {world::W(layer), world::W(&name)});
    return GetName<LayerObject>(armed, layer, name, where, FindLayer, Make16);
}

bool VOKTopParasolidC_SetLayerName(void* layer, const char* name) {
    const char* where = call::VOKTopParasolidC_SetLayerName;
    world::Armed armed = world::Enter(where, {world::W(layer), world::W(name)}, {world::T(name)});
    return SetNarrowName<LayerObject>(armed, layer, name, where, FindLayer);
}

bool VOKTopParasolidC_SetLayerName(void* layer, const unsigned short* name) {
    const char* where = call::VOKTopParasolidC_SetLayerName_u16;
    world::Armed armed = world::Enter(where, {world::W(layer), world::W(name)}, {Text16(name)});
    return SetWideName<LayerObject>(armed, layer, name, where, FindLayer);
}

bool VOKTopParasolidC_GetLayerFilterName(void* filter, char*& name) {
    const char* where = call::VOKTopParasolidC_GetLayerFilterName;
    world::Armed armed = world::Enter(where, {world::W(filter), world::W(&name)});
    return GetName<FilterObject>(armed, filter, name, where, FindFilter, Make8);
}

bool VOKTopParasolidC_GetLayerFilterName(void* filter, unsigned short*& name) {
    const char* where = call::VOKTopParasolidC_GetLayerFilterName_u16;
    world::Armed armed = world::Enter(where, {world::W(filter), world::W(&name)});
    return GetName<FilterObject>(armed, filter, name, where, FindFilter, Make16);
}

bool VOKTopParasolidC_SetLayerFilterName(void* filter, const char* name) {
    const char* where = call::VOKTopParasolidC_SetLayerFilterName;
    world::Armed armed = world::Enter(where, {world::W(filter), world::W(name)}, {world::T(name)});
    return SetNarrowName<FilterObject>(armed, filter, name, where, FindFilter);
}

bool VOKTopParasolidC_SetLayerFilterName(void* filter, const unsigned short* name) {
    const char* where = call::VOKTopParasolidC_SetLayerFilterName_u16;
    world::Armed armed = world::Enter(where, {world::W(filter), world::W(name)}, {Text16(name)});
    return SetWideName<FilterObject>(armed, filter, name, where, FindFilter);
}

// A string of the other width, one not ours, or one released already is
// rejected by the accounting and never freed.
void VOKTopParasolidC_ReleaseCharData(char* text) {
    const char* where = call::VOKTopParasolidC_ReleaseCharData;
    const world::Armed armed = world::EnterRelease(where, {world::W(text)});
    ReleaseNonNull(world::Kind::String8, text, where);
    world::FinishRelease(armed);
}

void VOKTopParasolidC_ReleaseCharData(unsigned short* text) {
    const char* where = call::VOKTopParasolidC_ReleaseCharData_u16;
    const world::Armed armed = world::EnterRelease(where, {world::W(text)});
    ReleaseNonNull(world::Kind::String16, text, where);
    world::FinishRelease(armed);
}
