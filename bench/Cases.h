// The measured operations. Each case does one operation two ways: through the
// library, and as the same host work called directly from here, across the
// same shared-library boundary. The timing program, the instruction counter
// and the probe all run these, so that what is timed is what is counted.
#ifndef VOKTP_BENCH_CASES_H
#define VOKTP_BENCH_CASES_H

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// One operation, prepared. Each of Wrapper and Direct leaves the world as it
// found it, so that either may run any number of times; what a call hands
// out that is not part of the measured work (the objects of a list read) is
// given back by Tidy, which is never measured.
class Operation {
public:
    virtual ~Operation() = default;
    virtual void Wrapper() = 0;
    virtual void Direct() = 0;
    virtual void Tidy() {}
};

enum class Group { Forwarding, Name, Parts, List };

struct Case {
    Group group;
    // "GetLayerId", "GetLayerName/u16/64", "api_get_parasolid_layers/10000"
    std::string name;
    // List entries; 0 for the other groups.
    int entries;
    // Builds the world the operation needs. The stand-ins must be in fast
    // mode for timing and counting; the probe also runs them journaled.
    std::function<std::unique_ptr<Operation>()> make;
};

const char* GroupName(Group group);

// Every case, in a fixed order: forwarding, names, parts, lists.
std::vector<Case> AllCases();

void AddForwardingCases(std::vector<Case>& cases);
void AddNameCases(std::vector<Case>& cases);
void AddPartsCases(std::vector<Case>& cases);
void AddListCases(std::vector<Case>& cases);

// Keeps a value that the compiler would otherwise drop. It costs no
// instruction of its own, and the two sides of a case use it alike.
template <class T>
inline void Keep(T const& value) {
    asm volatile("" : : "r,m"(value));
}

}  // namespace bench

#endif
