// Names of layers and layer filters in both widths, and the strings that the
// name getters hand out.
#include "VOKTopParasolidC.h"

#include "ObjectCalls.h"

using namespace standin;
using namespace standin::clayer;

namespace standin {
namespace clayer {

// Stores a name in both widths at once and serves the getters, setters and string releases for
// layers and layer filters. The exported calls differ only in object type and character width,
// which they pass as template arguments to GetName and SetName; the overloads of NewText and
// SetText then pick the width. Whichever width is set, the other is rebuilt from it, so either
// getter works afterwards. A getter hands out a new string, which the caller gives back through
// the ReleaseCharData of the same width.
void Name::SetNarrow(const char* text) {
    narrow = text ? text : "";
    wide.assign(narrow.begin(), narrow.end());
    // Goes through unsigned char because plain char may be signed: byte 0xE9 must become 0x00E9,
    // where the assign above could leave 0xFFE9.
    for (std::size_t i = 0; i < narrow.size(); ++i) wide[i] = static_cast<unsigned char>(narrow[i]);
}

void Name::SetWide(const unsigned short* text) {
    wide.clear();
    narrow.clear();
    // Ends at the zero unit, and at once for a null text, which leaves both widths empty.
    for (const unsigned short* u = text; u && *u; ++u) {
        wide.push_back(*u);
        // One char per unit keeps both forms equally long: 0x0041 gives 'A', 0x20AC gives '?', and
        // a surrogate pair gives two '?'.
        narrow.push_back(*u > 0x7F ? '?' : static_cast<char>(*u));
    }
}

}  // namespace clayer
}  // namespace standin

namespace {

// The unnamed second parameter is never read; its type alone selects the overload that fits the
// getter's out-parameter.
char* NewText(const Name& name, char*) { return NewString8(name.narrow); }
unsigned short* NewText(const Name& name, unsigned short*) { return NewString16(name.wide); }
void SetText(Name& name, const char* text) { name.SetNarrow(text); }
void SetText(Name& name, const unsigned short* text) { name.SetWide(text); }

// The getters' common course: faults, the handle, then a new string of ours.
template <class Object, class Char>
bool GetName(CallName where, void* handle, Char*& name) {
    world::Armed armed = world::Enter(where, {world::W(handle), world::W(&name)});
    if (FailsWriting(armed, name)) return false;
    Object* object = ObjectTraits<Object>::Find(handle, where);
    if (!object) return false;
    // The caller sees success while its pointer keeps the value it had before the call.
    if (armed.is(FaultKind::Null)) return true;
    name = NewText(object->data.name, name);
    world::NoteResult(world::W(name));
    return true;
}

template <class Object, class Char>
bool SetName(CallName where, void* handle, const Char* name) {
    world::Armed armed = world::Enter(where, {world::W(handle), world::W(name)}, {world::T(name)});
    if (Failing(armed)) return false;
    Object* object = ObjectTraits<Object>::Find(handle, where);
    // A null name is refused and the old one stays, though SetNarrow and SetWide would take null
    // as empty. An empty string is accepted and does clear the name.
    if (!object || !name) return false;
    SetText(object->data.name, name);
    return true;
}

}  // namespace

bool VOKTopParasolidC_GetLayerName(void* layer, char*& name) {
    return GetName<LayerObject>(call::VOKTopParasolidC_GetLayerName, layer, name);
}

bool VOKTopParasolidC_GetLayerName(void* layer, unsigned short*& name) {
    return GetName<LayerObject>(call::VOKTopParasolidC_GetLayerName_u16, layer, name);
}

bool VOKTopParasolidC_SetLayerName(void* layer, const char* name) {
    return SetName<LayerObject>(call::VOKTopParasolidC_SetLayerName, layer, name);
}

// Also replaces the narrow form: after setting the single unit 0x00E9, the narrow getter gives
// "?".
bool VOKTopParasolidC_SetLayerName(void* layer, const unsigned short* name) {
    return SetName<LayerObject>(call::VOKTopParasolidC_SetLayerName_u16, layer, name);
}

bool VOKTopParasolidC_GetLayerFilterName(void* filter, char*& name) {
    return GetName<FilterObject>(call::VOKTopParasolidC_GetLayerFilterName, filter, name);
}

bool VOKTopParasolidC_GetLayerFilterName(void* filter, unsigned short*& name) {
    return GetName<FilterObject>(call::VOKTopParasolidC_GetLayerFilterName_u16, filter, name);
}

bool VOKTopParasolidC_SetLayerFilterName(void* filter, const char* name) {
    return SetName<FilterObject>(call::VOKTopParasolidC_SetLayerFilterName, filter, name);
}

bool VOKTopParasolidC_SetLayerFilterName(void* filter, const unsigned short* name) {
    return SetName<FilterObject>(call::VOKTopParasolidC_SetLayerFilterName_u16, filter, name);
}

// A string of the other width, one not ours, or one released already is
// rejected by the accounting and never freed.
void VOKTopParasolidC_ReleaseCharData(char* text) {
    CallName where = call::VOKTopParasolidC_ReleaseCharData;
    const world::Armed armed = world::EnterRelease(where, {world::W(text)});
    // The kind must be the one NewString8 tracked the string under. Null is recorded as an error,
    // unlike in the layer release, which ignores it.
    ReleaseNonNull(world::Kind::String8, text, where);
    // Comes last, so that the string has been dealt with before a Throw fault leaves the call.
    world::FinishRelease(armed);
}

void VOKTopParasolidC_ReleaseCharData(unsigned short* text) {
    CallName where = call::VOKTopParasolidC_ReleaseCharData_u16;
    const world::Armed armed = world::EnterRelease(where, {world::W(text)});
    ReleaseNonNull(world::Kind::String16, text, where);
    world::FinishRelease(armed);
}
