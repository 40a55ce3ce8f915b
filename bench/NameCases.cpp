// GetLayerName in both widths against the direct getter, the length, a new
// array, the copy and the release. Both sides free the copy with delete[],
// as a caller does.
#include <cstddef>
#include <cstring>
#include <string>

#include "VOKTParasolid.h"
#include "VOKTopParasolidC.h"

#include "Cases.h"

namespace bench {
namespace {

// Units 'a'..'z' for the narrow width; for the 16-bit width every fourth unit
// lies above 0x7F, as in a name that is not ASCII.
std::string NarrowName(int length) {
    std::string name;
    for (int i = 0; i < length; ++i) name += static_cast<char>('a' + i % 26);
    return name;
}

std::basic_string<unsigned short> WideName(int length) {
    std::basic_string<unsigned short> name;
    for (int i = 0; i < length; ++i) {
        name += static_cast<unsigned short>(i % 4 == 3 ? 0x4E00 + i % 500 : 'a' + i % 26);
    }
    return name;
}

std::basic_string<char> Name(char, int length) { return NarrowName(length); }
std::basic_string<unsigned short> Name(unsigned short, int length) { return WideName(length); }

std::size_t Length(const char* text) { return std::strlen(text); }
// No library function counts 16-bit units here: a loop, as a caller writes it.
std::size_t Length(const unsigned short* text) {
    std::size_t length = 0;
    while (text[length] != 0) ++length;
    return length;
}

template <class Unit>
class NameRead : public Operation {
public:
    explicit NameRead(int length) { (void)layer_.SetLayerName(Name(Unit(), length).c_str()); }
    void Wrapper() override {
        Unit* name = nullptr;
        VOKTResult result = layer_.GetLayerName(name);
        Keep(result);
        Keep(name);
        delete[] name;
    }
    void Direct() override {
        Unit* text = nullptr;
        if (!VOKTopParasolidC_GetLayerName(handle_, text) || text == nullptr) return;
        std::size_t length = Length(text);
        Unit* name = new Unit[length + 1];
        std::memcpy(name, text, (length + 1) * sizeof(Unit));
        VOKTopParasolidC_ReleaseCharData(text);
        Keep(name);
        delete[] name;
    }

private:
    VOKTParasolidLayer layer_;
    void* handle_ = layer_.GetData();
};

}  // namespace

void AddNameCases(std::vector<Case>& cases) {
    for (int length : {8, 64, 4096}) {
        std::string suffix = "/" + std::to_string(length);
        cases.push_back({Group::Name, "GetLayerName/narrow" + suffix, 0,
                         [length] { return std::unique_ptr<Operation>(new NameRead<char>(length)); }});
        cases.push_back({Group::Name, "GetLayerName/u16" + suffix, 0,
                         [length] { return std::unique_ptr<Operation>(new NameRead<unsigned short>(length)); }});
    }
}

}  // namespace bench
