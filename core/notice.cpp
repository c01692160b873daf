/*
 * Writes messages out at once and keeps one title notice with its age, which hides the notice when
 * it reaches the limit.
 */
#include "core/notice.h"

#include <cstdio>

#include "platform/platform.h"

namespace {

constexpr uint32_t kNoticeMilliseconds = 6000;

std::string g_notice;
uint32_t g_noticeAge = 0;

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
}
