/*
 * Hands messages out in the order they were posted; an empty queue reads as MsgNone, so a posted
 * MsgNone would look the same.
 */
#include "core/window_messages.h"

#include <deque>

namespace {

std::deque<WindowMessage> g_messages;

}  // namespace

void PostWindowMessage(WindowMessage message) {
    g_messages.push_back(message);
}

WindowMessage TakePostedMessage() {
    if (g_messages.empty()) {
        return MsgNone;
    }
    WindowMessage message = g_messages.front();
    g_messages.pop_front();
    return message;
}

void ClearWindowMessages() {
    g_messages.clear();
}
