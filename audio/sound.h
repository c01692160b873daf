// The sound-effect slots: each WAV file is read once into a slot of its own and played by number.
#pragma once

#include <cstdint>

constexpr int kMaxSounds = 256;
constexpr int kSoundCount = 28;

enum SoundId {
    SndBeep = 0,
    SndHello,
    SndImJesus,
    SndPants,
    SndTheMan,
    SndPoupon,
    SndPrincess,
    SndHighScore,
    SndHuh,
    SndSwallow,
    SndBurp,
    SndHungry,
    SndYumYum,
    SndOw,
    SndCry,
    SndCookAlert,
    SndCookFaint,
    SndHeyDonuts,
    SndCopAlert,
    SndFreezePunk,
    SndComing,
    SndGetOver,
    SndCopFaint,
    SndReady,
    SndBegin,
    SndGameOver,
    SndVorpEat,
    SndZelda,
};

struct SoundSlot {
    bool buffer = false;  // the slot's voice exists on the platform
    int32_t state = 0;    // 0 free, 1 taken
    int32_t rate = 0;     // as written in the file, for information
    int32_t size = 0;     // sample bytes
    int32_t id = 0;
};

extern SoundSlot g_soundSlots[kMaxSounds];
extern const char* const kSoundFiles[kSoundCount];
// The sounds that speak: while one plays, the music steps down so that its words stand out.
constexpr SoundId kSpokenSounds[] = {
    SndHello,      SndImJesus, SndPants,   SndTheMan, SndPoupon,    SndPrincess,  SndHighScore,
    SndHuh,        SndHungry,  SndYumYum,  SndOw,     SndCookAlert, SndHeyDonuts, SndCopAlert,
    SndFreezePunk, SndComing,  SndGetOver, SndReady,  SndBegin,     SndGameOver,
};

int InitSound();
int LoadSound(const char* fileName);
void LoadGameSound(const char* fileName, bool speaks);
void LoadAllSounds();
int PlaySoundEffect(int slot);
int StopSound(int slot);
int StopAllSounds();
int DeleteSound(int slot);
int DeleteAllSounds();
int SetSoundVolume(int slot, int percent);
int SetSoundFrequency(int slot, int frequency);
int GetSoundStatus(int slot);
int ShutdownSound();
