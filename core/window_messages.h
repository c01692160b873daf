// The window's message queue: what the game asks of the window (to be destroyed, to end the
// loop), taken by the main loop one message at most between two frames.
#pragma once

enum WindowMessage {
    MsgNone = 0,
    MsgDestroy,  // the window is to end the program (posted by the menu's Quit and Escape)
    MsgQuit,     // leaves the main loop
    MsgClose,    // the player closed the window
    MsgOther,
};

void PostWindowMessage(WindowMessage message);
// The oldest message posted, or MsgNone when there is none.
WindowMessage TakePostedMessage();
void ClearWindowMessages();
