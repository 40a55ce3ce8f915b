// GetParts on a document whose list holds tags (answered from the list, inside
// the bracket) and on one whose list is empty and whose host document has no
// native data bound (the host is asked on every call).
#include "VOKTMerixC.h"
#include "VOKTParasolid.h"

#include "Cases.h"

namespace bench {
namespace {

const int kTags[3] = {7, 8, 9};

// GetParts through the library, on the document of the case.
class PartsRead : public Operation {
public:
    void Wrapper() override {
        int count = -1;
        const int* tags = nullptr;
        VOKTResult result = document_.GetParts(count, tags);
        Keep(result);
        Keep(count);
        Keep(tags);
    }

protected:
    PartsRead() = default;
    PartsRead(int count, const int* tags) : document_(count, tags) {}

    VOKTParasolidDocument document_;
};

class FilledParts : public PartsRead {
public:
    FilledParts() : PartsRead(3, kTags) {}
    // The host work that the library does for a filled list: the validity
    // check and the bracket.
    void Direct() override {
        bool valid = document_.IsValid();
        Keep(valid);
        void* token = nullptr;
        VOKTZarnSystem_Deactivate(&token);
        VOKTZarnSystem_Reactivate(token);
    }
};

class EmptyParts : public PartsRead {
public:
    // The same host work for an empty list: the validity check, the bracket,
    // the native data and a value for its type handle.
    void Direct() override {
        bool valid = document_.IsValid();
        Keep(valid);
        void* token = nullptr;
        VOKTZarnSystem_Deactivate(&token);
        void* record = nullptr;
        void* typeHandle = nullptr;
        long code = VOKTCDocument_GetNativeData(document_.GetData(), &record, &typeHandle);
        {
            VOKTValue type;
            type.SetData(typeHandle);
            if (code == 0) {
                const char* text = type;
                Keep(text);
            }
            Keep(code);
        }
        VOKTZarnSystem_Reactivate(token);
    }
};

}  // namespace

void AddPartsCases(std::vector<Case>& cases) {
    cases.push_back({Group::Parts, "GetParts/filled", 0, [] { return std::unique_ptr<Operation>(new FilledParts); }});
    cases.push_back({Group::Parts, "GetParts/empty", 0, [] { return std::unique_ptr<Operation>(new EmptyParts); }});
}

}  // namespace bench
