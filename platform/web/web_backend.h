// The page's side of the web backend, written in JavaScript (library.js); the game never sees it.
#pragma once

#include <cstdint>

extern "C" {
// The canvas: false when the browser gives it no 2D drawing.
int poo_web_open_canvas();
// The rectangle of the picture, right and bottom excluded, onto the canvas.
void poo_web_present(const uint16_t* pixels, int left, int top, int right, int bottom);
// The canvas was made blank since the last call (the browser lost and gave it back).
int poo_web_canvas_blank();
// The page is the player's: shown and with the keyboard focus.
int poo_web_page_active();
int poo_web_full_screen();
// The whole scale the page shows the picture at.
int poo_web_picture_scale();
// Offers the file of that path in the page's file system to the player as a download.
int poo_web_offer_file(const char* path);

// The steady game clock the page's frame scheduler keeps, in milliseconds.
double poo_web_game_clock();
// The calendar time in seconds, or the seed the page's address fixes.
double poo_web_calendar_time();

// Fills 256 bytes by set-1 scan code and forgets the keys pressed since the last read.
void poo_web_read_keys(uint8_t* keys);
// The gamepads the page read in its last frame, each button (by its standard place) and the left
// stick's axes 0 (x) and 1 (y), -32768..32767.
int poo_web_pad_count();
int poo_web_pad_button(int pad, int button);
int poo_web_pad_axis(int pad, int axis);
// The unshifted character of the player's keyboard layout on that key, as a code point; 0: none.
int poo_web_layout_key(int scanCode);
// The page keeps what is typed (the keyboard's characters, its Backspace, the page's own
// keyboards) while the game takes typed text.
void poo_web_text_input(int on);
// The oldest character typed and not yet taken, as a code point; 0: none.
int poo_web_take_typed();

// Web Audio. Gains are linear, 0..1. While a voice that speaks plays, the tune is at
// musicUnderSpeech of its level, reached in downSeconds, and back in upSeconds after.
// Everything the page plays goes through ceiling, count points of a curve for inputs -1 to 1.
int poo_web_audio_open(double musicUnderSpeech, double downSeconds, double upSeconds,
                       const float* ceiling, int count);
void poo_web_audio_close();
// Holds every voice and the tune where they stand, or lets them go on.
void poo_web_audio_hold(int hold);
// The page's sample rate, 0 without sound.
int poo_web_audio_rate();
// A voice of signed 16-bit mono frames at that rate.
int poo_web_voice_create(int slot, const int16_t* frames, uint32_t count, int rate);
void poo_web_voice_destroy(int slot);
int poo_web_voice_play(int slot);
void poo_web_voice_stop(int slot);
void poo_web_voice_gain(int slot, double gain);
void poo_web_voice_rate(int slot, double rate);
int poo_web_voice_is_playing(int slot);
void poo_web_voice_speech(int slot, int speech);

int poo_web_music_open(const char* path);
int poo_web_music_is_open();
void poo_web_music_close();
void poo_web_music_play();
void poo_web_music_pause();
void poo_web_music_rewind();
void poo_web_music_gain(double gain);
int poo_web_music_reached_end();
}

// Adds the keys the page's gamepads hold.
void ReadWebGamepads(uint8_t keys[256]);
