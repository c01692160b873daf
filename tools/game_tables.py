"""The game's own tables, read from its C++ sources, so that the generators and checks in tools/
never keep a copy: the restaurant's layout, the sizes of the pictures, the list of sounds and the
game's named numbers."""
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def _source(relative):
    with open(os.path.join(ROOT, relative)) as text:
        return re.sub(r"//[^\n]*", "", text.read())


def _table(relative, name):
    found = re.search(name + r"\b[^=]*=\s*\{(.*?)\};", _source(relative), re.S)
    if found is None:
        raise SystemExit("%s: no table %s" % (relative, name))
    return found.group(1)


def restaurant_layout():
    """Rows of the map, top first, each a list of tile values (0 floor, 2 solid)."""
    source = _source("actors/restaurant_map.h")
    columns = int(re.search(r"kMapColumns\s*=\s*(\d+)", source).group(1))
    values = [int(v) for v in re.findall(r"-?\d+", _table("actors/restaurant_map.cpp",
                                                           "kRestaurantLayout"))]
    return [values[i:i + columns] for i in range(0, len(values), columns)]


def bitmap_sizes():
    """{bitmap id: (width, height)} for the pictures 102..115."""
    ids = {name: int(value) for name, value in
           re.findall(r"constexpr int32_t (kBitmap\w+) = (\d+);", _source("video/bitmap.h"))}
    entries = re.findall(r"\{(kBitmap\w+),\s*(\d+),\s*(\d+)\}", _table("video/bitmap.h",
                                                                       "kBitmapSizes"))
    return {ids[name]: (int(w), int(h)) for name, w, h in entries}


def sound_files():
    """The sound files by slot: "beep.wav", "hello.wav", ..."""
    return re.findall(r'"([^"]+)"', _table("audio/sound.cpp", "kSoundFiles"))


def spoken_sounds():
    """The sound files that speak, by the game's own list of them."""
    enum = re.search(r"enum SoundId\s*\{(.*?)\};", _source("audio/sound.h"), re.S).group(1)
    ids = re.findall(r"\b(Snd\w+)", enum)
    files = sound_files()
    return [files[ids.index(name)] for name in re.findall(r"\b(Snd\w+)",
                                                          _table("audio/sound.h", "kSpokenSounds"))]


def constant(relative, name):
    """A whole number the source gives a name: a constant or a variable's first value
    (`NAME = 60;`), or an enumerator written with its value (`NAME = 3,`)."""
    found = re.search(r"\b" + name + r"\s*=\s*(-?\d+)\s*[;,]", _source(relative))
    if found is None:
        raise SystemExit("%s: no number %s" % (relative, name))
    return int(found.group(1))


def platform_constant(name):
    """A whole-number constant of platform/platform.h, such as kMusicUnderSpeech."""
    return constant("platform/platform.h", name)


def starting_volume(name):
    """The volume setting the game starts with, such as g_musicVolume."""
    return constant("core/game_state.cpp", name)
