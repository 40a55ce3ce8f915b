// Gathers what bench/run measured into RESULTS/summary.json and prints the
// table, the targets and, last, the one line of ratios:
//
//   voktp_report RESULTS
//
// RESULTS holds callgrind/ (one callgrind output per dump, labelled
// "CASE|SIDE|CALLS"), timing.json (Google Benchmark), probe.tsv
// (voktp_probe) and disassembly.tsv (bench/disassembly). The added instructions of a case are the library's side
// minus the direct side: per call from the difference of two call counts,
// per entry for a list, from one call.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Cases.h"
#include "VOKTHostCalls.h"

namespace {

// The first two limits are added instructions per call, judged against the worst case of their
// group.
const double kForwardingTarget = 10;
const double kNameTarget = 30;
// A ratio, not a count: the added cost per entry may be at most a tenth higher at 1,000,000
// entries than at 10,000.
const double kSlopeTarget = 1.10;

// Keeps empty fields in the middle but yields none after a trailing separator: "a,,b," gives "a",
// "" and "b". An empty text gives no fields at all.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

// A text shorter than the prefix compares unequal, so short lines need no length check.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// "CASE|SIDE|CALLS" -> instructions.
std::map<std::string, double> ReadCounts(const std::string& dir) {
    // Keyed by the whole label, so the warm-up dumps with N = 0 land here too; main never asks for
    // them.
    std::map<std::string, double> counts;
    DIR* d = opendir(dir.c_str());
    // Without the directory every lookup in main misses, and the counts become NAN instead of
    // zero.
    if (d == nullptr) return counts;
    while (dirent* entry = readdir(d)) {
        std::ifstream in(dir + "/" + entry->d_name);
        // Declared inside the loop, so a label never carries over from one dump file to the next.
        std::string line, label;
        while (std::getline(in, line)) {
            const std::string trigger = "desc: Trigger: Client Request: ";
            // The label that the counting program passed with its dump request follows this text,
            // and it has to be seen before the summary line counts.
            if (StartsWith(line, trigger)) label = line.substr(trigger.size());
            if (StartsWith(line, "summary: ") && !label.empty()) {
                // "summary: " is nine characters long, hence the offset; atof stops after the
                // first number on the line. One dump per file, so the first labelled summary ends
                // the search.
                counts[label] = std::atof(line.c_str() + 9);
                break;
            }
        }
    }
    closedir(d);
    return counts;
}

// Benchmark name -> CPU time in ns, from Google Benchmark's JSON, which puts
// each field on a line of its own.
std::map<std::string, double> ReadTimes(const std::string& file) {
    std::map<std::string, double> times;
    std::ifstream in(file);
    std::string line, name;
    double cpu = 0;
    // Cuts the bare value out of a field's line: the text after the first colon, without quotes,
    // commas and spaces. A line holding "cpu_time": 1.25e+01, gives 1.25e+01.
    auto value = [](const std::string& l) {
        std::string v = l.substr(l.find(':') + 1);
        v.erase(std::remove(v.begin(), v.end(), '"'), v.end());
        v.erase(std::remove(v.begin(), v.end(), ','), v.end());
        v.erase(std::remove(v.begin(), v.end(), ' '), v.end());
        return v;
    };
    while (std::getline(in, line)) {
        // The opening quote is part of the search, so a "run_name" field does not match.
        if (line.find("\"name\":") != std::string::npos) name = value(line);
        if (line.find("\"cpu_time\":") != std::string::npos) cpu = std::atof(value(line).c_str());
        // The unit closes a record: name and cpu_time must have come before it. Clearing the name
        // keeps a later unit line from storing the same record again.
        if (line.find("\"time_unit\":") != std::string::npos && !name.empty()) {
            std::string unit = value(line);
            // Everything is brought to nanoseconds, so 2.5 us is stored as 2500; a unit not named
            // here counts as nanoseconds.
            double scale = unit == "us" ? 1e3 : unit == "ms" ? 1e6 : unit == "s" ? 1e9 : 1;
            times[name] = cpu * scale;
            name.clear();
        }
    }
    return times;
}

// case -> key -> value
std::map<std::string, std::map<std::string, std::string>> ReadProbe(const std::string& file) {
    std::map<std::string, std::map<std::string, std::string>> probe;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> parts = Split(line, '\t');
        // Only whole lines of case, key and value are taken. A line with an empty value splits
        // into two fields and is left out, so its key reads as missing.
        if (parts.size() == 3) probe[parts[0]][parts[1]] = parts[2];
    }
    return probe;
}

// One case with all its measurements joined. It points to the case instead of copying it, so the
// vector of cases must outlive the rows and must not grow meanwhile.
struct Row {
    const bench::Case* c;
    bool counted = false;
    double wrapper = 0, direct = 0;  // instructions per call
    // NAN stands for "not measured" throughout; it passes through the arithmetic and comes out as
    // "-" in the tables and null in the JSON.
    double wrapperNs = NAN, directNs = NAN;
    std::map<std::string, std::string> probe;
    double added() const { return wrapper - direct; }
    // Divides by the entries for a list and returns the value unchanged for the other groups,
    // whose entries are 0.
    double per(double v) const { return c->entries > 0 ? v / c->entries : v; }
    std::string probeText(const std::string& key, const char* missing = "") const {
        auto it = probe.find(key);
        return it == probe.end() ? missing : it->second;
    }
    // A missing key gives NAN and not 0, because 0 is a real result, such as the allocations of a
    // list write.
    double probeNumber(const std::string& key) const {
        auto it = probe.find(key);
        return it == probe.end() ? NAN : std::atof(it->second.c_str());
    }
};

// Quotes a string, putting a backslash before each quote and backslash.
std::string Json(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        if (ch == '"' || ch == '\\') out += '\\';
        out += ch;
    }
    return out + "\"";
}

std::string Json(double v) {
    // JSON has no way to write NaN, so an unmeasured value becomes null.
    if (std::isnan(v)) return "null";
    char text[64];
    // Six significant digits: 1234567 is written as 1.23457e+06.
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

std::string Number(double v, int decimals) {
    if (std::isnan(v)) return "-";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

// Puts a plus before zero and positive values, so that 3.2 gives "+3.2" and -1.5 stays "-1.5"; an
// unmeasured value stays "-".
std::string Signed(double v, int decimals) {
    std::string text = Number(v, decimals);
    return !std::isnan(v) && v >= 0 ? "+" + text : text;
}

// The slope of one list function: added instructions per entry at the
// largest size over those at 10,000 entries.
struct Slope {
    std::string function;
    double at10k = NAN, at1m = NAN;            // added
    double total10k = NAN, total1m = NAN;      // the library's whole call
    // Added cost of 20 per entry at 10,000 and 21 at 1,000,000 gives 1.05. The result is NAN until
    // both sizes are filled in.
    double ratio() const { return at1m / at10k; }
    // Printed for comparison only; the target is judged by ratio().
    double totalRatio() const { return total1m / total10k; }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RESULTS\n", argv[0]);
        return 2;
    }
    const std::string results = argv[1];
    std::vector<bench::Case> cases = bench::AllCases();
    std::map<std::string, double> counts = ReadCounts(results + "/callgrind");
    std::map<std::string, double> times = ReadTimes(results + "/timing.json");
    auto probe = ReadProbe(results + "/probe.tsv");

    std::vector<Row> rows;
    for (const bench::Case& c : cases) {
        Row row;
        row.c = &c;
        auto count = [&](const char* side, int calls) {
            auto it = counts.find(c.name + "|" + side + "|" + std::to_string(calls));
            return it == counts.end() ? NAN : it->second;
        };
        // A list case has one measured call per side, so its count is taken whole.
        if (c.group == bench::Group::List) {
            row.wrapper = count("wrapper", 1);
            row.direct = count("direct", 1);
        } else {
            // The cost of the dump request is in both counts and cancels out. With 20 instructions
            // a call and 50 fixed, (60050 - 20050) / 2000 gives 20. The two call numbers must
            // match those of the counting program, or the labels are not found.
            row.wrapper = (count("wrapper", 3000) - count("wrapper", 1000)) / 2000;
            row.direct = (count("direct", 3000) - count("direct", 1000)) / 2000;
        }
        // One missing dump makes its side NAN, and the case is then left out of the instruction
        // targets.
        row.counted = !std::isnan(row.wrapper) && !std::isnan(row.direct);
        auto time = [&](const char* side) {
            auto it = times.find(c.name + "/" + side);
            return it == times.end() ? NAN : it->second;
        };
        row.wrapperNs = time("wrapper");
        row.directNs = time("direct");
        row.probe = probe[c.name];
        rows.push_back(row);
    }

    // Per call.
    std::printf("%-28s %10s %10s %11s %11s %9s  %s\n", "per call", "ns lib", "ns direct", "instr lib", "instr direct",
                "added", "host calls of the library's call");
    for (const Row& r : rows) {
        if (r.c->group == bench::Group::List) continue;
        std::printf("%-28s %10s %10s %11s %11s %9s  %s\n", r.c->name.c_str(), Number(r.wrapperNs, 1).c_str(),
                    Number(r.directNs, 1).c_str(), Number(r.wrapper, 1).c_str(), Number(r.direct, 1).c_str(),
                    Signed(r.added(), 1).c_str(), r.probeText("calls").c_str());
    }
    // Per entry.
    std::printf("\n%-38s %8s %8s %9s %9s %8s %7s %7s %7s %7s %5s\n", "per entry", "ns lib", "ns direct", "instr lib",
                "instr dir", "added", "allocs", "bytes", "heap", "bound", "host=");
    for (const Row& r : rows) {
        if (r.c->group != bench::Group::List) continue;
        // List cases have at least one entry, so the divisions below never meet zero.
        double n = r.c->entries;
        // The probe journals lists of up to 10,000 entries only, so the largest size shows "-"
        // here, which is not the same as "no".
        std::string same = r.probeText("sameHostCalls", "-");
        // The bytes column shows the peak alive at once, not the sum of all requests. For a read
        // of 100 entries, 101 allocations show as 1.01.
        std::printf("%-38s %8s %8s %9s %9s %8s %7s %7s %7s %7s %5s\n", r.c->name.c_str(),
                    Number(r.wrapperNs / n, 1).c_str(), Number(r.directNs / n, 1).c_str(),
                    Number(r.per(r.wrapper), 1).c_str(), Number(r.per(r.direct), 1).c_str(),
                    Number(r.per(r.added()), 1).c_str(), Number(r.probeNumber("allocations") / n, 2).c_str(),
                    Number(r.probeNumber("peakBytes") / n, 1).c_str(), Number(r.probeNumber("heapBytes") / n, 1).c_str(),
                    Number(r.probeNumber("lowerBound") / n, 1).c_str(), same.c_str());
    }

    double forwarding = NAN, name = NAN;
    for (const Row& r : rows) {
        if (!r.counted) continue;
        // The largest value in the group wins. The first one has to be assigned directly, since
        // std::max keeps a NAN passed as its first argument.
        if (r.c->group == bench::Group::Forwarding) forwarding = std::isnan(forwarding) ? r.added() : std::max(forwarding, r.added());
        if (r.c->group == bench::Group::Name) name = std::isnan(name) ? r.added() : std::max(name, r.added());
    }
    std::vector<Slope> slopes;
    for (const Row& r : rows) {
        if (r.c->group != bench::Group::List || !r.counted) continue;
        // The part before the slash names the function, so all sizes of "api_get_parasolid_layers"
        // share one Slope.
        std::string function = r.c->name.substr(0, r.c->name.find('/'));
        auto it = std::find_if(slopes.begin(), slopes.end(), [&](const Slope& s) { return s.function == function; });
        // insert may move the elements, so the iterator it returns replaces the old one.
        if (it == slopes.end()) it = slopes.insert(slopes.end(), Slope{function});
        // Only this size and 1,000,000 feed the slope; the smaller lists appear in the table
        // alone.
        if (r.c->entries == 10000) {
            it->at10k = r.per(r.added());
            it->total10k = r.per(r.wrapper);
        }
        if (r.c->entries == 1000000) {
            it->at1m = r.per(r.added());
            it->total1m = r.per(r.wrapper);
        }
    }
    double slope = NAN;
    for (const Slope& s : slopes) {
        // The function that grows most decides the target; one without both sizes is passed over.
        if (!std::isnan(s.ratio())) slope = std::isnan(slope) ? s.ratio() : std::max(slope, s.ratio());
    }

    // The cached GetParts: every host call but the bracket's two.
    std::string partsCalls;
    for (const Row& r : rows) {
        if (r.c->name == "GetParts/filled") partsCalls = r.probeText("calls");
    }
    std::string beyondBracket;
    // The probe joins the calls as "A x1, B x2", so every piece after the first starts with a
    // space, which is trimmed before the name is cut off at the next one.
    for (const std::string& call : Split(partsCalls, ',')) {
        std::string trimmed = call.substr(call.find_first_not_of(' '));
        const std::string name = trimmed.substr(0, trimmed.find(' '));
        if (name == standin::call::VOKTZarnSystem_Deactivate.text() ||
            name == standin::call::VOKTZarnSystem_Reactivate.text())
            continue;
        beyondBracket += (beyondBracket.empty() ? "" : ", ") + trimmed;
    }
    bool listCallsAsRules = true, listAllocsAsRules = true;
    for (const Row& r : rows) {
        if (r.c->group != bench::Group::List) continue;
        // A case without this key does not count against the rule, because the largest lists are
        // never journaled.
        if (r.probe.count("sameHostCalls") && r.probe.at("sameHostCalls") != "yes") listCallsAsRules = false;
        bool read = r.c->name.find("_get_") != std::string::npos;
        // A read: the pointer array and one wrapper per entry; a write: nothing.
        if (r.probeNumber("allocations") != (read ? r.c->entries + 1 : 0)) listAllocsAsRules = false;
    }

    // Comparisons with NAN are false, so a target whose figure was not measured is reported as
    // MISSED.
    auto verdict = [](bool met) { return met ? "met" : "MISSED"; };
    std::printf("\ntargets:\n");
    std::printf("  forwarding adds <= %.0f instr: %s (+%s)\n", kForwardingTarget, verdict(forwarding <= kForwardingTarget),
                Number(forwarding, 1).c_str());
    std::printf("  GetLayerName adds <= %.0f instr at every length: %s (+%s at most)\n", kNameTarget,
                verdict(name <= kNameTarget), Number(name, 1).c_str());
    std::printf("  cached GetParts calls the host only for the bracket: %s (%s)\n", verdict(beyondBracket.empty()),
                beyondBracket.empty() ? "bracket only" : ("also " + beyondBracket).c_str());
    for (const Slope& s : slopes) {
        std::printf("  %s: added instr/entry %s at 10,000, %s at 1,000,000: slope %s (whole call: %s)\n",
                    s.function.c_str(), Number(s.at10k, 1).c_str(), Number(s.at1m, 1).c_str(),
                    Number(s.ratio(), 3).c_str(), Number(s.totalRatio(), 3).c_str());
    }
    std::printf("  list functions linear (slope <= %.2f): %s\n", kSlopeTarget, verdict(slope <= kSlopeTarget));
    std::printf("  list host calls as the direct side's (the rules' own): %s\n", verdict(listCallsAsRules));
    std::printf("  list allocations: a read one array and one wrapper per entry, a write none: %s\n",
                verdict(listAllocsAsRules));

    std::ofstream out(results + "/summary.json");
    out << "{\n  \"cases\": [\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        out << "    {\"name\": " << Json(r.c->name) << ", \"group\": " << Json(bench::GroupName(r.c->group))
            << ", \"entries\": " << r.c->entries << ", \"instructions\": {\"library\": " << Json(r.wrapper)
            << ", \"direct\": " << Json(r.direct) << ", \"added\": " << Json(r.added());
        // Per-entry figures exist for lists only; readers of the JSON must expect these keys to be
        // absent elsewhere.
        if (r.c->entries > 0) {
            out << ", \"libraryPerEntry\": " << Json(r.per(r.wrapper)) << ", \"directPerEntry\": " << Json(r.per(r.direct))
                << ", \"addedPerEntry\": " << Json(r.per(r.added()));
        }
        out << "}, \"cpuNs\": {\"library\": " << Json(r.wrapperNs) << ", \"direct\": " << Json(r.directNs) << "}";
        out << ", \"probe\": {";
        bool first = true;
        for (const auto& kv : r.probe) {
            // Probe values stay strings in the JSON, the numeric ones too: "allocations": "101".
            out << (first ? "" : ", ") << Json(kv.first) << ": " << Json(kv.second);
            first = false;
        }
        // JSON allows no comma after the last element.
        out << "}}" << (i + 1 < rows.size() ? "," : "") << "\n";
    }
    // Closes the case list and the targets but leaves the outer object open for the disassembly
    // array.
    out << "  ],\n  \"targets\": {\"forwardingAdded\": " << Json(forwarding) << ", \"nameAdded\": " << Json(name)
        << ", \"listSlope\": " << Json(slope) << ", \"cachedGetPartsBeyondBracket\": " << Json(beyondBracket)
        << ", \"listHostCallsAsRules\": " << (listCallsAsRules ? "true" : "false")
        << ", \"listAllocationsAsRules\": " << (listAllocsAsRules ? "true" : "false") << "}";
    // bench/disassembly: static instruction counts in the two Windows DLLs.
    std::ifstream disassembly(results + "/disassembly.tsv");
    std::string line;
    bool firstRow = true;
    // If the file cannot be read, this and the loop below do nothing and the array stays empty.
    std::getline(disassembly, line);  // the heading
    out << ",\n  \"disassembly\": [";
    while (std::getline(disassembly, line)) {
        const std::vector<std::string> f = Split(line, '\t');
        if (f.size() != 4) continue;
        // The two counts go in without quotes, so those columns must hold plain numbers for the
        // JSON to parse.
        out << (firstRow ? "\n" : ",\n") << "    {\"kind\": " << Json(f[0]) << ", \"operation\": " << Json(f[1])
            << ", \"msvc\": " << f[2] << ", \"mingw\": " << f[3] << "}";
        firstRow = false;
    }
    out << "\n  ]\n}\n";

    // Has to remain the last output, as the one-line result of the run.
    std::printf("\nbench: forwarding +%s instr, name +%s instr, list slope %s\n", Number(forwarding, 0).c_str(),
                Number(name, 0).c_str(), Number(slope, 2).c_str());
    return 0;
}
