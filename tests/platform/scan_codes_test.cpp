// The one table of keys: each key once by every name, and the page reads the same keys as the
// game's table.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/scan_codes.h"

namespace {

// The sets catch duplicates: insert returns false in its second member when the value is already
// there. The trace names the key at fault.
TEST(ScanCodes, EveryKeyHasItsOwnCodeUsageAndBrowserName) {
    std::set<int> codes;
    std::set<int> usages;
    std::set<std::string> names;
    for (const KeyPosition& key : kKeyPositions) {
        SCOPED_TRACE(key.browserCode);
        EXPECT_NE(key.scanCode, 0);
        EXPECT_TRUE(codes.insert(key.scanCode).second);
        EXPECT_TRUE(usages.insert(key.usbUsage).second);
        EXPECT_TRUE(names.insert(key.browserCode).second);
    }
}

// The page's map from key positions to scan codes (`var kScanCodes = {...}` in the page.js the
// build makes).
std::map<std::string, int> PageScanCodes() {
    std::ifstream file(POO_BINARY_DIR "/page/page.js");
    std::stringstream text;
    text << file.rdbuf();
    const std::string page = text.str();
    const std::string start = "var kScanCodes = {";
    const size_t from = page.find(start);
    if (from == std::string::npos) {
        return {};
    }
    const size_t to = page.find("};", from);
    const std::string map = page.substr(from + start.size(), to - from - start.size());
    std::map<std::string, int> codes;
    const std::regex entry(R"((\w+)\s*:\s*(\d+))");
    for (auto it = std::sregex_iterator(map.begin(), map.end(), entry);
         it != std::sregex_iterator(); ++it) {
        codes[(*it)[1]] = std::stoi((*it)[2]);
    }
    return codes;
}

TEST(ScanCodes, ThePageReadsTheKeysOfTheTable) {
    std::map<std::string, int> table;
    for (const KeyPosition& key : kKeyPositions) {
        table[key.browserCode] = key.scanCode;
    }
    const std::map<std::string, int> page = PageScanCodes();
    ASSERT_FALSE(page.empty()) << "no kScanCodes map in the page.js the build made";
    for (const auto& [name, code] : table) {
        auto found = page.find(name);
        EXPECT_TRUE(found != page.end() && found->second == code)
            << name << " is " << code << " in the table, "
            << (found == page.end() ? "missing" : std::to_string(found->second)) << " on the page";
    }
    for (const auto& [name, code] : page) {
        EXPECT_TRUE(table.count(name) == 1) << name << " (" << code << ") is on the page only";
    }
}

}  // namespace
