// What the files of the SDL backend share among themselves; the game never sees it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/platform.h"

// Names the screen drivers SDL may open the window with, before it starts its video.
void ChooseScreenDrivers();

// Gives Xlib a cache folder of the game's own for the compose table it reads as the screen opens,
// where the player has none (and is not root, for whom Xlib keeps none).
void OfferComposeCache();

// Ends one part of SDL, and SDL itself once no part is left.
void QuitSdlPart(Uint32 part);

// The game's window, or null while none is open.
SDL_Window* GameWindow();

// The place the window takes as a window: the one asked for, on a screen that shows it whole and
// no bigger than that screen, or 640x480 at the desktop's scale in the middle of the first screen.
SDL_Rect FitWindowPlace(const WindowPlace& wanted);
// How many of the screen's pixels the desktop gives a pixel of a program that does not scale
// itself, as a percentage: 100 where the desktop is not scaled, 150 for Windows at 144 DPI.
int DesktopScalePercent(int display);
// How far the window manager's frame puts the window right of and below where it was asked to be.
SDL_Point FrameSize(SDL_Window* window);

// What the layout prints unshifted on a key of the digit row (set-1 scan codes 2 to 11), which
// SDL always reports as its digit; 0 when the system cannot say.
int32_t PrintedOnDigitKey(uint8_t scanCode);

// F11, or Alt+Enter, pressed: the window switches between full screen and a window.
bool IsFullScreenSwitch(const SDL_KeyboardEvent& key);

// Typed text is taken from the system's text input only while the game asks for it; SDL starts
// it with the screen, and this stops it again unless the name entry is under way.
void FollowTypedText();

// Gamepads, read as the keys they stand for: opened once the window has shown a picture (asking
// again does nothing), let go with the window.
void OpenGamepads();
void CloseGamepads();
void ReadGamepads(uint8_t keys[256]);

// Follows the window's focus from its events, from the moment it opens.
void WatchWindowFocus();

// Watching the X window for being destroyed by another program: such a window reads as closed.
void WatchForLostWindow(SDL_Window* window);
bool WindowWasLost();
void DestroyWatchedWindow(SDL_Window* window, SDL_Renderer* renderer);

// The picture's place in a window of that many pixels: the largest whole scale that fits,
// centred.
SDL_Rect PicturePlace(int width, int height);
// The name OpenGL gives the graphics card, such as "llvmpipe" for none; empty where there is no
// OpenGL, or on Linux no graphics device at all.
std::string GraphicsCardName();

// Scales the 320x240 picture onto the window's own pixels and shows them.
void ShowOnWindowSurface(SDL_Window* window, const uint16_t* pixels);
// Follows, from the moment the window opens, what makes its black border need painting again.
void WatchWindowPixels();

// Sleeps until the next tick of the steady 60 Hz frame clock.
void WaitForNextFrameTick();

// The sound library's own lines on standard error, held back while SDL opens the sound device
// and let through again after it.
void HoldSoundLibraryMessages();
void ReleaseSoundLibraryMessages();

// Why SDL_mixer's library could not be loaded, once the mixer was asked to open; empty where it
// was, or was not asked for yet.
std::string MixerLibraryMissing();

// Opens the sound mixer once for voices and music alike; false when there is no sound device.
bool OpenMixer();
bool MixerIsOpen();
// The sound device's rate, sample format and channels, as the mixer got them when it opened.
struct MixerFormat {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
};
const MixerFormat& OpenedMixerFormat();

// Attenuations outside 0 (full level) .. -10000 (silence) hundredths of a decibel are refused.
bool IsAttenuation(int32_t hundredthsOfDecibel);
// The linear gain, 0..1, for an attenuation in hundredths of a decibel; the mixer's volume,
// 0..MIX_MAX_VOLUME, for it.
double AttenuationGain(int32_t hundredthsOfDecibel);
int MixerVolume(int32_t hundredthsOfDecibel);
// How many voices hold their sound in the mixer's format now: those playing, and those that ended
// since the game last started or asked about a voice.
int VoiceChunksHeld();

// The tune under speech: started with the mixer, told which voices speak; the tune's own level
// (a linear gain) is set through it, so that a step down under speech stays in force, and the
// tune's mixing asks it for the two together.
void StartMusicDucking();
void MarkSpeechVoice(int slot, bool speech);
void SetMusicLevel(double gain);
double MusicGain();

// The tune's own mixing (tune_mixing.cpp), hooked into the mixer once it is open: one tune open at
// a time, heard or silent, fading between the two; rewound to its start; counting its turns
// round its end. A tune replaced or closed fades out as the scene it played for ends.
bool StartTuneMixing();
void StopTuneMixing();
bool TuneOpen(const std::string& path);
void TuneClose();
void TuneHear(bool heard);
void TuneRewind();
unsigned TuneTurns();
void TuneHold(bool held);
// Where the open tune stands, and whether it is heard now or fading in or out.
double TuneSeconds();
bool TuneIsHeard();
