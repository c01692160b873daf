#include "core/notice.h"

#include <cstdio>

#include "platform/platform.h"

namespace {

constexpr uint32_t kNoticeMilliseconds = 6000;
// Long enough to read a file's name once, short enough not to stand in the way of play.
constexpr uint32_t kScreenNoticeMilliseconds = 2500;

std::string g_notice;
uint32_t g_noticeAge = 0;
// Counted on the machine's clock, which runs on through a pause as the player's time does.
std::string g_screenNotice;
uint32_t g_screenNoticeShownAt = 0;

}  // namespace

void Tell(const std::string& line) {
    std::string told = "poo: " + line;
    std::fprintf(stderr, "%s\n", told.c_str());
    PlatformLog(told);
}

void ShowOnTitle(const std::string& shown) {
    g_notice = shown;
    g_noticeAge = 0;
}

void TellPlayer(const std::string& line, const std::string& shown) {
    Tell(line);
    ShowOnTitle(shown);
}

void TellFailedStart(const std::string& line) {
    Tell(line);
    PlatformShowFailedStart("poo: " + line);
}

void ShowOnScreen(const std::string& shown) {
    g_screenNotice = shown;
    g_screenNoticeShownAt = PlatformMilliseconds();
}

void TellOnScreen(const std::string& line, const std::string& shown) {
    Tell(line);
    ShowOnScreen(shown);
}

const std::string& ScreenNotice() {
    static const std::string kNone;
    bool current = PlatformMilliseconds() - g_screenNoticeShownAt < kScreenNoticeMilliseconds;
    return current ? g_screenNotice : kNone;
}

const std::string& TitleNotice() {
    // The result is a reference, so the empty string has to outlive the call.
    static const std::string kNone;
    return g_noticeAge < kNoticeMilliseconds ? g_notice : kNone;
}

void AgeTitleNotice(uint32_t milliseconds) {
    // The age stops at the limit, so the subtraction cannot wrap: at 5990 a frame of 16 gives
    // 6000, not 6006.
    g_noticeAge = milliseconds < kNoticeMilliseconds - g_noticeAge ? g_noticeAge + milliseconds
                                                                   : kNoticeMilliseconds;
}

void ResetNotices() {
    g_notice.clear();
    g_noticeAge = 0;
    g_screenNotice.clear();
}
