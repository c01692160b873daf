// The one small interface between the game and the machine it runs on. The game sees only these
// functions; the SDL backend serves a real window and sound card, the headless backend a virtual
// clock, frames kept in memory and silent voices that still take their real time to play, the web
// backend a page's canvas, keys and Web Audio. A new function here needs all three (and the web
// build, tools/build-web.sh, tells when one is missing).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scan_codes.h"

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;

// Where the window stands as a window of its own (rather than full screen): its top-left corner
// on the desktop and its size, in pixels. A width of 0: no place known.
struct WindowPlace {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const WindowPlace&) const = default;
};

// Window and events. The window starts full screen on the desktop, or as a window of its own;
// as a window, and when it leaves full screen, it takes 'place', moved onto a screen it can be
// seen on (a place unknown: 640x480 in the middle). False: no display for it.
bool PlatformOpenWindow(const char* title, bool fullScreen = true, const WindowPlace& place = {});
// The window's place as a window: where it stands now, or where it goes back to from full screen.
WindowPlace PlatformWindowPlace();
// Why the window could not be opened, in a few words for the player; empty when nothing failed.
const char* PlatformLastError();
// How the picture reaches the screen, in a few words for the player, once the window is open.
const char* PlatformPresenting();
void PlatformCloseWindow();
void PlatformHideCursor();
// The window's icon: 5-6-5 pixels, 0 transparent.
void PlatformSetIcon(int width, int height, const uint16_t* pixels);

enum PlatformEvent {
    PlatformEventNone = 0,   // the queue was empty
    PlatformEventClose = 1,  // the player closed the window (close button, Alt+F4)
    PlatformEventOther = 2,  // anything else; the game ignores it
};
PlatformEvent PlatformPollEvent();  // takes at most one event, never waits
bool PlatformFullScreen();          // the window covers the screen, rather than being a window
int PlatformPictureScale();         // the whole scale the window shows the picture at now
// The window is the player's: it has the keyboard focus and is not minimised.
bool PlatformWindowActive();

// Clock: milliseconds since some start, 32-bit, wrapping after about 49.7 days.
uint32_t PlatformMilliseconds();
// The calendar time start-up seeds the random generator with.
uint32_t PlatformCalendarTime();
// The local date and time, to name a file by: "2026-12-18_20-16-05".
std::string PlatformDateTimeName();

// Shows a 320x240 picture of 5-6-5 pixels and waits for the next tick of the steady 60 Hz clock.
void PlatformPresent(const uint16_t* pixels);

// Keyboard: fills 256 bytes by PC set-1 scan code, 0x80 for a key held down. False: no keyboard.
bool PlatformReadKeys(uint8_t keys[256]);
// What the player's keyboard layout prints on the key of that scan code, as a Unicode code point
// of its unshifted character; 0 for a key without one.
int32_t PlatformLayoutKey(uint8_t scanCode);

// Typed text, for the name entry. While it is on, the characters the player types, as the system
// makes them from the keys (Shift, AltGr and dead keys as the keyboard prints them), and '\b' for
// each press of Backspace, are kept until taken. Off when the window opens.
constexpr char32_t kTypedErase = U'\b';
void PlatformTextInput(bool on);
// The characters typed since the last call, as Unicode code points, oldest first.
std::u32string PlatformTakeTypedText();

// Sound voices, one per sound slot (0..255): 8-bit unsigned mono samples at 11025 Hz. Every
// backend takes the same slots, playing frequencies and attenuations (hundredths of a decibel).
constexpr int kVoiceSlots = 256;
constexpr int kVoiceRecordedHertz = 11025;
constexpr int kVoiceLowestHertz = 100;
constexpr int kVoiceHighestHertz = 200000;
constexpr int32_t kVoiceFullLevel = 0;
constexpr int32_t kVoiceSilent = -10000;
bool PlatformAudioOpen();
// After PlatformAudioOpen failed: why the sound library itself could not be loaded, or empty
// where it was and the failure was the sound device's.
std::string PlatformSoundLibraryMissing();
void PlatformAudioClose();
bool PlatformVoiceCreate(int slot, const uint8_t* samples, uint32_t bytes);
void PlatformVoiceDestroy(int slot);
bool PlatformVoicePlay(int slot);  // from the beginning, once
void PlatformVoiceStop(int slot);
bool PlatformVoiceSetVolume(int slot, int32_t hundredthsOfDecibel);  // 0 full .. -10000 silent
bool PlatformVoiceSetFrequency(int slot, int hertz);
int PlatformVoiceIsPlaying(int slot);  // 1 playing, 0 not, -1 no such voice
// Holds every voice and the tune where they stand, or lets them go on; a held voice still plays.
void PlatformAudioHold(bool hold);
// A voice that speaks: while any such voice plays, the tune steps down by kMusicUnderSpeech
// (hundredths of a decibel) over kMusicDuckDownMs, and back up over kMusicDuckUpMs once the
// last has ended, so that the words stand out. Other voices leave the tune as it is.
constexpr int32_t kMusicUnderSpeech = -900;
constexpr int kMusicDuckDownMs = 60;
constexpr int kMusicDuckUpMs = 200;
void PlatformVoiceSetSpeech(int slot, bool speech);

// Music: one tune at a time, decoded from an MP3 file.
bool PlatformMusicOpen(const std::string& path);
void PlatformMusicClose();
bool PlatformMusicPlay();   // runs on from where it stands
bool PlatformMusicPause();  // holds where it stands
bool PlatformMusicRewind();
bool PlatformMusicSetVolume(int32_t hundredthsOfDecibel);
bool PlatformMusicReachedEnd();  // never waits

// The folder of the running program, ending in '/'.
std::string PlatformProgramFolder();

// The folder, ending in '/', that holds the game's sound/ and music/: the first of the places this
// platform searches that holds either. Empty when none does; 'searched' then lists the places.
std::string PlatformFindAssetFolder(std::vector<std::string>& searched);

// The player's own folder for the game's files (HIGHSCORE.DAT), ending in '/' and created by this
// call when missing (a look only, as for --help, makes nothing and names it all the same); empty
// for the current folder, where there is no such folder or it cannot be made: then 'whyNone' says
// why in a few words, or is empty where the current folder is the platform's own choice.
enum class FolderUse { MakeIfMissing, LookOnly };
std::string PlatformDataFolder(FolderUse use, std::string& whyNone);

// For the usage text: in a few words, where the assets are searched and where the player's data
// folder is.
const char* PlatformAssetPlaces();
const char* PlatformDataPlace();

// Files, the same services on every system, so that a stored file is never torn or lost.
enum PlatformReadResult {
    PlatformReadDone = 0,      // contents holds the whole file
    PlatformReadTooLong = 1,   // contents holds its first 'limit' bytes
    PlatformReadMissing = 2,   // nothing of that name
    PlatformReadNotAFile = 3,  // a folder, a pipe or a device, never opened for reading
    PlatformReadFailed = 4,    // there, but it could not be opened or read through
};
// On PlatformReadFailed, 'whyNot' (when given) says why in a few words.
PlatformReadResult PlatformReadFile(const std::string& path, size_t limit,
                                    std::vector<uint8_t>& contents, std::string* whyNot = nullptr);
// Writes the contents to a new file of this save's own beside the file 'path' names (through
// links, to their target), made exclusively without following links and with the mode of the
// file it replaces (a new one's from the umask), puts it on the disk and then in place of that
// file in one step. False: the file is as it was, nothing is left behind, and 'whyNot' says in a
// few words what failed.
bool PlatformReplaceFile(const std::string& path, const std::string& contents, std::string& whyNot);
// The same for a file that must be new: false when anything already has that name.
bool PlatformCreateFile(const std::string& path, const std::string& contents, std::string& whyNot);
// Takes away the temporaries of saves of 'path' that no save can still own: named by a process
// that is gone, or older than any save takes. Others' live ones stay.
void PlatformRemoveStaleTemporaries(const std::string& path);
// A word for the names of this run's own files that no other running program of this machine has.
std::string PlatformRunTag();
// Makes the folder when it is missing, and the folders on the way to it; false when there is none
// after, and then 'whyNot' says why in a few words.
bool PlatformMakeFolder(const std::string& path, std::string& whyNot);
// The names of the plain files in a folder, in no set order; none when it cannot be read.
std::vector<std::string> PlatformListFiles(const std::string& folder);
// Removes the file; false when it is still there.
bool PlatformRemoveFile(const std::string& path);
// Gives 'path' the name 'newPath', never over anything already called that.
bool PlatformRenameAside(const std::string& path, const std::string& newPath);
// Waits a little (a second at most) for the right to rewrite 'path' alone among the game's runs;
// a handle for PlatformUnlockFile, or a negative number when none could be had (the caller goes
// on without it): kPlatformLockHeld when another run held it all that time.
constexpr int kPlatformLockHeld = -2;
int PlatformLockFile(const std::string& path);
void PlatformUnlockFile(int lock);
// For tests that hold a save at a step of its own while another run goes on, or make it slow:
// the file services call 'atStep' as they pass each step, and wait so long for a lock.
enum PlatformFileStep {
    PlatformStepRead,         // 'path' was read
    PlatformStepLocked,       // the lock on 'path' was had
    PlatformStepLockGivenUp,  // and here it was not, after the whole wait
    PlatformStepWritten,      // a new file for 'path' is written, not yet on the disk
    PlatformStepSynced,       // on the disk, not yet in place
    PlatformStepReplaced,     // in place, under the name 'path'
    PlatformStepRenamed,      // a file was given the new name 'path'
};
struct PlatformFileTestHook {
    void (*atStep)(PlatformFileStep step, const std::string& path) = nullptr;
    int lockWaitMilliseconds = 1000;
};
void PlatformSetFileTestHook(const PlatformFileTestHook& hook);
// Keeps a line the game told on standard error where a player without a console finds it too;
// nothing more where standard error is the place to look.
void PlatformLog(const std::string& line);
// The text of --help and --version reaches the console the player started the game from, also
// where the program has no console of its own.
void PlatformUseParentConsole();
// A start that fails, told where a player without a console looks: on Windows a box with the
// line, closed by the player before the program ends; nothing more where standard error is the
// place to look.
void PlatformShowFailedStart(const std::string& line);
// A file the game saved handed to the player where they could not reach it by themselves: the
// page offers it as a download from the browser's files. False where the saved file is where the
// player finds it.
bool PlatformOfferFile(const std::string& path);
// A path as the system writes it, for a message: with Windows' own separators on Windows.
std::string PlatformPathText(const std::string& path);
// The current folder, for a message that says where files go.
std::string PlatformCurrentFolder();
// The folder of the running executable as the system tells it, ending in its separator.
std::string PlatformExecutableFolder();

// Memory. Bytes built into the program (its pictures) read for now: the system may drop them
// from the program's memory and read them again from its file when they are next read. The heap's
// free memory handed back to the system, as loading ends.
void PlatformLetGoOfBuiltInBytes(const void* bytes, size_t size);
void PlatformReturnFreeMemory();
