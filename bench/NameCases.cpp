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

class NarrowNameRead : public Operation {
public:
    explicit NarrowNameRead(int length) { (void)layer_.SetLayerName(NarrowName(length).c_str()); }
    void Wrapper() override {
        char* name = nullptr;
        VOKTResult result = layer_.GetLayerName(name);
        Keep(result);
        Keep(name);
        delete[] name;
    }
    void Direct() override {
        char* text = nullptr;
        if (!VOKTopParasolidC_GetLayerName(handle_, text) || text == nullptr) return;
        std::size_t length = std::strlen(text);
        char* name = new char[length + 1];
        std::memcpy(name, text, length + 1);
        VOKTopParasolidC_ReleaseCharData(text);
        Keep(name);
        delete[] name;
    }

private:
    VOKTParasolidLayer layer_;
    void* handle_ = layer_.GetData();
};

class WideNameRead : public Operation {
public:
    explicit WideNameRead(int length) { (void)layer_.SetLayerName(WideName(length).c_str()); }
    void Wrapper() override {
        unsigned short* name = nullptr;
        VOKTResult result = layer_.GetLayerName(name);
        Keep(result);
        Keep(name);
        delete[] name;
    }
    // No library function counts 16-bit units here: a loop, as a caller writes it.
    void Direct() override {
        unsigned short* text = nullptr;
        if (!VOKTopParasolidC_GetLayerName(handle_, text) || text == nullptr) return;
        std::size_t length = 0;
        while (text[length] != 0) ++length;
        unsigned short* name = new unsigned short[length + 1];
        std::memcpy(name, text, (length + 1) * sizeof(unsigned short));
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
                         [length] { return std::unique_ptr<Operation>(new NarrowNameRead(length)); }});
        cases.push_back({Group::Name, "GetLayerName/u16" + suffix, 0,
                         [length] { return std::unique_ptr<Operation>(new WideNameRead(length)); }});
    }
}

}  // namespace bench
