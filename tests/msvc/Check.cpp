#include "Check.h"

#include "Console.h"
#include "HeapCheck.h"
#include "VOKTStandin.h"

namespace check {

using standin::Print;

namespace {

Case* cases = nullptr;
int failures = 0;  // of the running case
// The C runtime's heap before the running case and before the whole run.
HeapBlocks beforeCase;
HeapBlocks beforeRun;

bool Contains(const char* text, const char* part) {
    for (const char* t = text; *t; ++t) {
        const char* a = t;
        const char* b = part;
        while (*a && *b && *a == *b) ++a, ++b;
        if (!*b) return true;
    }
    return !*part;
}

// What a case leaves on the host: nothing alive, no wrong release.
void CheckHostClean(const char* name) {
    standin::Live live = standin::LiveObjects();
    if (live.total() != 0) {
        char text[512];
        standin::DescribeLive(text, sizeof text);
        Print("  %s: host objects left alive: %s\n", name, text);
        ++failures;
    }
    for (int i = 0; i < standin::ErrorCount(); ++i) {
        char text[512];
        standin::Error(i, text, sizeof text);
        Print("  %s: host error: %s\n", name, text);
        ++failures;
    }
}

}  // namespace

Register::Register(Case& c) {
    c.next = cases;
    cases = &c;
}

Case* Registered() { return cases; }

void Fail(const char* file, int line, const char* what) {
    Print("  %s:%d: failed: %s\n", file, line, what);
    ++failures;
}

void Fail(const char* file, int line, const char* what, long actual, long expected) {
    Print("  %s:%d: failed: %s (0x%lX, expected 0x%lX)\n", file, line, what, actual, expected);
    ++failures;
}

int Run(const Case& c) {
    failures = 0;
    standin::Reset();
    beforeCase.Take();
    try {
        c.run();
    } catch (const standin::HostException& e) {
        Print("  %s: host exception %ld escaped\n", c.name, e.id());
        ++failures;
    } catch (...) {
        Print("  %s: an exception escaped\n", c.name);
        ++failures;
    }
    CheckHostClean(c.name);
    standin::Reset();
    if (beforeCase.ReportNew(c.name) != 0) ++failures;
    return failures;
}

int RunAll(const char* filter) {
    int failed = 0, run = 0;
    // Registered newest first: run them in the order of their files.
    Case* ordered = nullptr;
    for (Case* c = cases; c;) {
        Case* next = c->next;
        c->next = ordered;
        ordered = c;
        c = next;
    }
    cases = ordered;
    beforeRun.Take();
    for (const Case* c = cases; c; c = c->next) {
        if (filter && !Contains(c->name, filter)) continue;
        ++run;
        int f = Run(*c);
        Print("%s %s\n", f == 0 ? "[ ok ]" : "[FAIL]", c->name);
        if (f != 0) ++failed;
    }
    // What the cases' checks do not see: blocks left between cases.
    if (beforeRun.ReportNew("the run") != 0) ++failed;
    Print("%d cases, %d failed\n", run, failed);
    return failed;
}

}  // namespace check
