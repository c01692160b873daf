/*
 * Shows the help one page at a time, one frame per call of RunHelp. g_modeState holds the page
 * number: the menu sets it to 0 on entering, and a fresh press of Enter or Space moves it on. The
 * texts come from a table searched anew for each drawn frame, apart from the controls page, whose
 * lines are put together from the current keys. Escape and a press on the last page both leave
 * through LeaveHelp.
 */
#include "screens/help_pages.h"

#include <string>

#include "core/game_state.h"
#include "input/controls_text.h"
#include "input/keyboard.h"
#include "video/display.h"
#include "video/font.h"

namespace {

// Both page numbers are inclusive, so one entry can span several pages: {7, 10} keeps the same
// sentence up from page 7 to page 10, and three presses there seem to do nothing.
struct HelpText {
    int16_t firstPage, lastPage;
    int32_t left, top;
    const char* text;
};

// Every text of every page, page by page in the order drawn. Headings, names and roles are
// centred by hand at ten pixels a character.
const HelpText kHelpTexts[] = {
    {0, 0, 5, 0,
     "The strange alien known as Poo is on a quest for the perfect meal, and his "
     "stomach has led him to Chef Daduz's restaurant! While the hapless Chef runs "
     "around frantically, please help Poo dodge the Chef and eat the food that falls "
     "out of the Chef's bag.  Poo's alien digestive system must be constantly filled "
     "with Earth food in order to satisfy him, so don't be lazy. When Poo starves, "
     "you lose! Keep him eating, and he's sure to have a wonderful time here in our "
     "world. And you'll get a high score... if you're lucky!"},
    {1, 1, 5, 0,
     "Unfortunately, the local authorities (known as COPS) have gotten wind of some "
     "donuts somewhere in the restaurant, and they might come around investigating "
     "after a certain amount of time. If they see Poo, they'll chase him, and if they "
     "catch him, it's all over! They'll probably put Poo in a zoo! To prevent this "
     "from happening, make sure that you belch on the cops when they get near, and "
     "they'll pass out from the stench.  When they wake up, they'll forget all about "
     "him. But beware! Belching uses up some of the precious food in Poo's stomach."},
    {2, 2, 5, 0,
     "You can also belch on Chef Daduz to make him faint. This will also cause him to "
     "drop a condiment (if there isn't already food on the ground.) Condiments stay "
     "in Poo's stomach until he eats some food, and they multiply his score, "
     "depending on how many condiments he's eaten and what type of condiments he's "
     "eaten. KETCHUP is the worst, MUSTARD is a little better, SOY SAUCE is nice, and "
     "HOT SAUCE is the absolute tastiest!"},
    {4, 4, 5, 0,
     "To change the volume of the sound or music, press S or M on the title screen "
     "and use the + and - keys to increase or decrease the volume."},
    {5, 5, 135, 0, "Cast"},
    {5, 5, 5, 24, "Poo the Alien - Zorbin Quell"},
    {5, 5, 5, 48, "Chef Daduz - Marvo Pidget"},
    {5, 5, 5, 72, "Zizod - Tulla Vexbright"},
    {5, 5, 5, 96, "Zuzuri - Odo Flimwick"},
    {5, 5, 5, 120, "Zevevad - Brix Tanamor"},
    {5, 5, 5, 144, "R'Odozoz - Quenna Spoll"},
    {6, 6, 125, 0, "Credits"},
    {6, 6, 85, 24, "Orwin Vantablue"},
    {6, 6, 20, 36, "Design, Programming, Graphics"},
    {6, 6, 75, 60, "Pella Drumwhistle"},
    {6, 6, 100, 72, "Sound Effects"},
    {6, 6, 85, 96, "Zibbo Tunesmith"},
    {6, 6, 135, 108, "Music"},
    {6, 6, 20, 132, "Grob Fizzwick, Nelly Vorpson"},
    {6, 6, 100, 144, "Beta Testing"},
    {6, 6, 100, 168, "Uncle Gorbaz"},
    {6, 6, 65, 180, "Belching Inspiration"},
    {7, 10, 0, 0, "That's all. Please press ESCAPE to return to the title screen."},
    {11, 11, 0, 0, "PRESS ESCAPE, YOU IDIOT!"},
    {12, 12, 0, 0, "..."},
    {13, 13, 0, 0, "Tough guy (or gal), eh?"},
    {14, 14, 0, 0, "Do it one more time, and I will make your computer explode."},
    {15, 15, 0, 0, "Please?"},
    {16, 16, 0, 0,
     "01000101 01000001 01010100 00100000 01001101 01001111 01010010 01000101 "
     "00100000 01000110 01001111 01001111 01000100 00100000 01001110 01001111 "
     "01010111 00100001 ..."},
    {17, 17, 0, 0, "Alright, you win. Press ENTER or SPACE to reveal the meaning of life."},
};

// The table has no entry for this page, its numbers go from 2 to 4; an entry added for page 3
// would be drawn together with these lines.
constexpr int16_t kControlsPage = 3;
constexpr int32_t kControlsLineSpacing = 16;  // from the top of a line's last row to the next

// The controls page names the keys in force, the player's own from poo.cfg among them; each line
// starts below the rows the one before took.
void DrawControlsPage() {
    // Held as strings so that the pointers from c_str() stay valid while a line is drawn and
    // measured.
    const std::string lines[] = {
        MoveKeysText("Arrow Keys") + " - Move",
        ActionKeysText(ActionBelch, "Control") + " - Belch",
        ActionKeysText(ActionPause, "P or Pause") + " - Pause",
        "F11 or Alt+Enter - Full Screen",
        "F12 - Screenshot",
        "Escape - Back, or Quit",
        "Gamepad: stick or pad moves, A belches, Start is Enter, B goes back",
        std::string("Hint: tapping ") +
            (PlayersOwnMoveKeys() ? "the keys that move Poo" : "the arrow keys") +
            " lightly in one direction will cause Poo to turn, but not move.  This is especially "
            "useful when Poo is being chased by the law.",
    };
    SetTextBox(115, 0, 305, 225);
    DrawText("Controls");
    int32_t top = 24;
    for (const std::string& line : lines) {
        SetTextBox(5, top, 305, 225);
        if (!DrawText(line.c_str())) {
            return;
        }
        // TextLastLineTop gets no position, so it must be called while this line's box is still
        // set. With rows of 12 pixels, a one-row line at 24 puts the next at 40; one that wraps to
        // a second row at 36 puts it at 52.
        top = TextLastLineTop(line.c_str()) + kControlsLineSpacing;
    }
}

// The latch is set because the key that leaves is still down: RunMenu quits on Escape when the
// latch is 0, so without it one press would leave both help and the game.
void LeaveHelp() {
    FillSurface(g_backBuffer, 0);
    g_gameMode = ModeMenu;
    g_keyLatch = 1;
}

}  // namespace

void RunHelp() {
    // Set in every frame, since the menu draws with an advance of 9 and the boxes here are laid
    // out for 10.
    SetCharAdvance(10);
    SetLineHeight(12);
    // Escape leaves at once, even while the key that opened help is still held.
    if (KeyDown(DIK_ESCAPE)) {
        LeaveHelp();
        return;
    }
    // ChooseEntry enters with the latch set, so the Enter that opened help does not also turn page
    // 0. The latch clears once both keys are up; pressing Space while Enter is held turns nothing.
    if (KeyDown(DIK_RETURN) || KeyDown(DIK_SPACE)) {
        if (g_keyLatch == 0) {
            // Tested before the step, so the page number stops at 17: seventeen presses lead there
            // from page 0 and the eighteenth leaves.
            if (g_modeState >= kLastHelpPage) {
                LeaveHelp();
                return;
            }
            ++g_modeState;
        }
        g_keyLatch = 1;
    } else {
        g_keyLatch = 0;
    }
    FillSurface(g_backBuffer, 0);
    for (const HelpText& text : kHelpTexts) {
        if (g_modeState >= text.firstPage && g_modeState <= text.lastPage) {
            SetTextBox(text.left, text.top, 305, 225);
            DrawText(text.text);
        }
    }
    if (g_modeState == kControlsPage) {
        DrawControlsPage();
    }
}
