// Every operation of VOKTParasolidDocument: its life and its three queries.
#include <memory>
#include <initializer_list>
#include <optional>

#include "Invariants.h"
#include "ScenarioKit.h"
#include "support/DocumentCalls.h"
#include "VOKTop.h"

#if defined(VOKTP_ALLOC_FAULTS)
#include "support/AllocFaults.h"
#endif

namespace sweep {
namespace {

const char* const kNativeType = "ZEMBMILPart";
const int kTags[] = {7, 8, 9};
const std::vector<int> kTagList(kTags, kTags + 3);

bool Succeeds(long code) { return VOKTResult(code).IsSuccess(); }

// The code a long host function answered: the injected one, or its own.
long AnsweredBy(const Run& run, standin::CallName function, long own) {
    if (run.Fails(function) || run.FaultAt(function, standin::FaultKind::Code)) return run.CodeAt(function);
    if (run.Nulls(function)) return ResultSuccess;
    return own;
}

// A Reactivate throws only on the normal way out: after the work.
bool ClosingThrew(const Run& run) {
    return run.Threw() && run.FaultAt(standin::call::VOKTZarnSystem_Reactivate, standin::FaultKind::Throw);
}

// GetParts on each document (null entries skipped), after the operation: a
// read of a freed record shows under the sanitizers.
void ReadAll(Run& run, std::initializer_list<VOKTParasolidDocument*> documents) {
    for (VOKTParasolidDocument* document : documents) {
        if (document == nullptr) continue;
        int count = kSentinel;
        const int* tags = nullptr;
        const VOKTResult result = document->GetParts(count, tags);
        if (result.GetCode() != ResultInvalidObject)
            run.Expect(count >= 0 && (count == 0) == (tags == nullptr), "GetParts after the operation");
    }
}

bool Invalid(const Run& run) {
    return run.Fails(kValid) ||
           (run.FaultAt(kValid, standin::FaultKind::Code) && run.CodeAt(kValid) == 0);
}

// A list built by a constructor, a copy or an assignment: without its record
// it is absent (the operation's first allocation), without its array empty
// (the second), otherwise it holds its own copy of these tags.
void CheckBuiltList(Run& run, const PartTagList* list, const std::vector<int>& tags, const int* source) {
    if (run.AllocationFailed(1)) {
        run.Expect(list == nullptr, "a list without its record is not absent");
        return;
    }
    run.Expect(list != nullptr, "the list is absent");
    if (list == nullptr) return;
    if (tags.empty() || run.AllocationFailed(2)) {
        run.Expect(list->count == 0 && list->tags == nullptr, "the list is not empty");
        return;
    }
    run.Expect(TagsOf(list) == tags, "the list's tags");
    run.Expect(list->tags != source, "the list holds an array not of its own making");
}

std::vector<Scenario> Lifecycle() {
    std::vector<Scenario> all;
    all.push_back({"document", "default constructor", [](Run& run) {
                       std::optional<VOKTParasolidDocument> document;
                       if (!run.Op([&] { document.emplace(); })) return;
                       CheckBuiltList(run, ListOf(*document), {}, nullptr);
                       run.Expect(!Called(run, kBind), "an empty document bound native data");
                   }});
    struct FromTags {
        const char* name;
        int count;
        const int* tags;
    };
    for (FromTags c : {FromTags{"constructor from tags", 3, kTags}, FromTags{"constructor from no tags", 0, nullptr},
                       FromTags{"constructor from a count of 0 with tags", 0, kTags}}) {
        all.push_back({"document", c.name, [c](Run& run) {
                           std::optional<VOKTParasolidDocument> document;
                           if (!run.Op([&] { document.emplace(c.count, c.tags); })) return;
                           const PartTagList* list = ListOf(*document);
                           CheckBuiltList(run, list, std::vector<int>(c.tags, c.tags + c.count), c.tags);
                           // Bound whatever the host answers: the document's own record, as it is.
                           std::vector<standin::Call> bound = CallsIn(run, kBind);
                           run.Expect(bound.size() == 1 && bound[0].words.at(1) == W(list) &&
                                          bound[0].texts.at(0) == kNativeType,
                                      "the binding of the document's own record");
                       }});
    }
    all.push_back({"document", "copy constructor", [](Run& run) {
                       VOKTParasolidDocument source(3, kTags);
                       const int* const sourceTags = ListOf(source)->tags;
                       std::optional<VOKTParasolidDocument> copy;
                       const bool done = run.Op([&] { copy.emplace(source); });
                       run.Expect(ListOf(source)->tags == sourceTags && TagsOf(ListOf(source)) == kTagList,
                                  "the source's list changed");
                       if (done) CheckBuiltList(run, ListOf(*copy), kTagList, sourceTags);
                   }});
    // Assignment: between documents with their own host documents, of a
    // document to itself, and of a copy back to its source (the two share
    // one host document). Afterwards each host document holds a record of a
    // live document, none, or (after a host fault) one left to it, empty; a
    // clean run leaves the target's current list bound where the target's
    // former record was bound to the host document it keeps. GetParts on
    // every document reads that host document safely.
    // And of a copy to its source while the source holds another host
    // document (SetData on the base) than the one its record is bound to:
    // the target goes back to that one.
    struct Assigning {
        const char* name;
        int kind;  // 0: another document, 1: itself, 2: the target's copy, 3: that copy, the target elsewhere
    };
    for (Assigning a : {Assigning{"assignment", 0}, Assigning{"assignment to itself", 1},
                        Assigning{"assignment of a copy to its source", 2},
                        Assigning{"assignment of a copy to its source on another host document", 3}}) {
        all.push_back({"document", a.name, [a](Run& run) {
                           const int former[] = {1, 2};
                           VOKTParasolidDocument other(3, kTags);
                           VOKTParasolidDocument target(2, former);
                           std::optional<VOKTParasolidDocument> copy;
                           if (a.kind >= 2) copy.emplace(target);
                           VOKTParasolidDocument& source = a.kind == 0 ? other : a.kind == 1 ? target : *copy;
                           void* const targetsHost = target.GetData();
                           if (a.kind == 3) target.SetData(other.GetData());
                           const std::vector<int> expected = a.kind == 0 ? kTagList : std::vector<int>{1, 2};
                           const PartTagList* const before = ListOf(target);
                           const int* const beforeTags = before->tags;
                           VOKTParasolidDocument* answered = nullptr;
                           const bool done = run.Op([&] { answered = &(target = source); });
                           if (!done && !ClosingThrew(run)) {
                               run.Expect(ListOf(target) == before && before->tags == beforeTags,
                                          "a throw changed the target's list");
                           } else {
                               if (done) run.Expect(answered == &target, "the assignment answers another document");
                               CheckBuiltList(run, ListOf(target), expected, a.kind == 0 ? ListOf(other)->tags : nullptr);
                           }
                           std::vector<const PartTagList*> owned = {ListOf(other), ListOf(target)};
                           if (copy) owned.push_back(ListOf(*copy));
                           for (const std::string& f : BoundRecordFindings(owned)) run.Expect(false, f);
                           if (run.Clean()) {
                               run.Expect(standin::BoundRecord(other.GetData()) == ListOf(other),
                                          "the other document's binding changed");
                               if (a.kind != 0)
                                   run.Expect(standin::BoundRecord(targetsHost) == ListOf(target),
                                              "the host document does not hold the target's list");
                               else
                                   run.Expect(standin::BoundRecord(targetsHost) == nullptr,
                                              "the host document the target left holds a record");
                           }
                           ReadAll(run, {&other, &target, copy ? &*copy : nullptr});
                       }});
    }
    // A destructor cannot pass a host exception on: its base's is noexcept.
    // Its host calls (the bracket and the unbinding of its own record) are
    // taken not to throw.
    const std::vector<standin::CallName> destructorCalls = {kOpen,
                                                            kAsk,
                                                            standin::call::VOKTValue_Constructor,
                                                            standin::call::VOKTObject_SetData,
                                                            kBind,
                                                            standin::call::VOKTZarnSystem_Reactivate};
    // The destructor of a document whose record a copy's host document
    // still holds: afterwards the copy reads that host document safely.
    all.push_back({"document", "destructor", [](Run& run) {
                       VOKTParasolidDocument* document = new VOKTParasolidDocument(3, kTags);
                       VOKTParasolidDocument copy(*document);
                       run.Op([&] { delete document; });
                       for (const std::string& f : BoundRecordFindings({ListOf(copy)})) run.Expect(false, f);
                       VOKTParasolidDocument empty;
                       empty.SetData(copy.GetData());  // an empty list asks the shared host document
                       ReadAll(run, {&empty});
                       empty.SetData(nullptr);
                   },
                   destructorCalls});
    all.push_back({"document", "destructor after the parts were detached", [](Run& run) {
                       VOKTParasolidDocument* document = new VOKTParasolidDocument(3, kTags);
                       int count = 0;
                       const int* tags = nullptr;
                       document->GetParts(count, tags);
                       document->DetachEntities();
                       run.Op([&] { delete document; });
                   },
                   destructorCalls});
    return all;
}

// GetParts on a document whose host data is set up by prepare. The rules:
// ResultInvalidObject, nothing written, for a document that is not valid
// (no bracket then) or has no list; a filled list answers itself; otherwise
// the host is asked, its code passed on, combined with the copy's outcome
// when it is a success, and the out-parameters get the list as it ends.
struct PartsCase {
    const char* name;
    std::function<void(VOKTParasolidDocument&)> prepare;
    long ownCode;            // what the host answers of its own
    bool bound;              // a record is bound
    bool typeMatches;        // under the type "ZEMBMILPart"
    std::vector<int> hostTags;
};

Scenario GetParts(const PartsCase& c, std::function<VOKTParasolidDocument*()> make) {
    return {"document", c.name, [c, make](Run& run) {
                std::unique_ptr<VOKTParasolidDocument> document(make());
                c.prepare(*document);
                const PartTagList* const list = ListOf(*document);
                const bool filled = list != nullptr && list->count > 0;
                const int* const filledTags = filled ? list->tags : nullptr;
                int count = kSentinel;
                const int* const before = SentinelPointer<const int>();
                const int* tags = before;
                VOKTResult result(kUnset);
                if (!run.Op([&] { result = document->GetParts(count, tags); })) {
                    run.Expect(count == kSentinel && tags == before, "out-parameters written before a throw");
                    return;
                }
                if (Invalid(run) || list == nullptr) {
                    run.ExpectCode(result, ResultInvalidObject, "result");
                    run.Expect(count == kSentinel && tags == before, "out-parameters written for an invalid object");
                    if (Invalid(run)) run.Expect(!Called(run, kOpen), "a bracket opened for an invalid document");
                    return;
                }
                if (filled) {
                    run.ExpectCode(result, ResultSuccess, "result");
                    run.Expect(!Called(run, kAsk), "a filled list asked the host");
                    run.Expect(count == 3 && tags == filledTags, "the list's own tags");
                    return;
                }
                const long host = AnsweredBy(run, kAsk, c.ownCode);
                const bool record = c.bound && !run.Fails(kAsk) && !run.Nulls(kAsk);
                const bool copied = Succeeds(host) && record && c.typeMatches && !run.Nulls(kValueText) &&
                                    !c.hostTags.empty() && !run.AllocationFailed(1);
                run.ExpectCode(result, Succeeds(host) ? Combined(host, copied ? ResultSuccess : ResultFailure) : host,
                               "result");
                run.Expect(
                    Called(run, standin::call::VOKTValue_Constructor) && Called(run, standin::call::VOKTObject_SetData),
                    "the type handle went to no VOKTValue");
                if (copied) {
                    run.Expect(count == static_cast<int>(c.hostTags.size()) && tags == ListOf(*document)->tags,
                               "the out-parameters are not the list's");
                    run.Expect(TagsOf(ListOf(*document)) == c.hostTags, "the tags copied");
                    run.Expect(tags != standin::BoundHostTags(document->GetData()), "the host's array handed out");
                } else {
                    run.Expect(count == 0 && tags == nullptr, "out-parameters of an empty list");
                    run.Expect(TagsOf(ListOf(*document)).empty(), "the list filled without a copy");
                }
            }};
}

std::vector<Scenario> Queries() {
    std::vector<Scenario> all;
    const auto empty = [] { return new VOKTParasolidDocument(); };
    const auto filled = [] { return new VOKTParasolidDocument(3, kTags); };
    const int host[] = {21, 22};
    const auto bind = [host](const char* type) {
        return [host, type](VOKTParasolidDocument& d) { standin::BindNativeData(d.GetData(), 2, host, type); };
    };
    all.push_back(GetParts({"GetParts asking the host", bind(kNativeType), ResultSuccess, true, true, {21, 22}}, empty));
    all.push_back(GetParts({"GetParts of another type", bind("zembmilpart"), ResultSuccess, true, false, {21, 22}},
                           empty));
    all.push_back(GetParts(
        {"GetParts with nothing bound", [](VOKTParasolidDocument&) {}, standin::code::NoNativeData, false, false, {}},
        empty));
    all.push_back(GetParts({"GetParts of a filled list", [](VOKTParasolidDocument&) {}, ResultSuccess, false, false,
                            {}},
                           filled));
    // Its own empty record, bound under the type, answers the host's question.
    all.push_back(GetParts({"GetParts of a document from a count of 0 with tags", [](VOKTParasolidDocument&) {},
                            ResultSuccess, true, true, {}},
                           [] { return new VOKTParasolidDocument(0, kTags); }));
#if defined(VOKTP_ALLOC_FAULTS)
    all.push_back(GetParts({"GetParts of a document without a list", [](VOKTParasolidDocument&) {}, ResultSuccess,
                            false, false, {}},
                           [] {
                               allocfaults::FailNth(1);
                               VOKTParasolidDocument* d = new VOKTParasolidDocument();
                               allocfaults::Disarm();
                               return d;
                           }));
#endif

    // The host's code, unchanged, and an empty list whatever it was: on a
    // filled list, on a new one, and on one detached already.
    struct Detaching {
        const char* name;
        int count;
        bool twice;
    };
    for (Detaching d : {Detaching{"DetachEntities", 3, false}, Detaching{"DetachEntities of a new document", 0, false},
                        Detaching{"DetachEntities twice", 3, true}}) {
        all.push_back({"document", d.name, [d](Run& run) {
                           VOKTParasolidDocument document(d.count, kTags);
                           if (d.twice) (void)document.DetachEntities();
                           const PartTagList* const list = ListOf(document);
                           const int count = list->count;
                           const int* const tags = list->tags;
                           VOKTResult result(kUnset);
                           const bool done = run.Op([&] { result = document.DetachEntities(); });
                           run.Expect(ListOf(document) == list, "the record was replaced");
                           if (!done && !ClosingThrew(run)) {
                               run.Expect(list->count == count && list->tags == tags, "a throw emptied the list");
                               return;
                           }
                           if (Invalid(run)) {
                               run.ExpectCode(result, ResultInvalidObject, "result");
                               run.Expect(list->count == count && list->tags == tags,
                                          "an invalid document emptied its list");
                               run.Expect(!Called(run, kOpen), "a bracket opened for an invalid document");
                               return;
                           }
                           if (done) run.ExpectCode(result, AnsweredBy(run, kDetach, ResultSuccess), "result");
                           run.Expect(list->count == 0 && list->tags == nullptr, "the list is not empty");
                       }});
    }

    // The C layer's code, unchanged; the caller's data assigned from
    // whatever handle the C layer left.
    all.push_back({"document", "GetVisualizationData", [](Run& run) {
                       VOKTParasolidDocument document;
                       standin::SetVisualizationText(document.GetData(), "wire frame");
                       VOKTopVisuData visu;
                       VOKTResult result(kUnset);
                       if (!run.Op([&] { result = document.GetVisualizationData(visu); })) {
                           if (!ClosingThrew(run))
                               run.Expect(standin::VisuText(visu).empty(), "the caller's data assigned before a throw");
                           return;
                       }
                       run.ExpectCode(result, AnsweredBy(run, kVisu, ResultSuccess), "result");
                       const bool handle = !run.Fails(kVisu) && !run.Nulls(kVisu);
                       run.ExpectEq(standin::VisuText(visu), std::string(handle ? "wire frame" : ""), "the data");
                       std::vector<standin::Call> assigned = CallsIn(run, kAssignVisu);
                       run.Expect(assigned.size() == 1 && assigned[0].words.at(0) == W(&visu),
                                  "the caller's data was not assigned once");
                   }});
    all.push_back({"document", "GetVisualizationData without native data", [](Run& run) {
                       VOKTParasolidDocument document;
                       void* const data = document.GetData();
                       document.SetData(nullptr);
                       VOKTopVisuData visu;
                       VOKTResult result(kUnset);
                       const bool done = run.Op([&] { result = document.GetVisualizationData(visu); });
                       document.SetData(data);
                       if (!done) return;
                       run.ExpectCode(result, ResultFailure, "result");
                       run.Expect(!Called(run, kVisu) && standin::VisuText(visu).empty(), "the C layer was asked");
                   }});
    return all;
}

}  // namespace

std::vector<Scenario> DocumentScenarios() {
    std::vector<Scenario> all = Lifecycle();
    for (Scenario& s : Queries()) all.push_back(std::move(s));
    return all;
}

}  // namespace sweep
