#include "sim/trace.h"

#include <cstring>

#include "actors/food.h"
#include "actors/poo.h"
#include "actors/roster.h"
#include "audio/music_player.h"
#include "core/game_state.h"
#include "play/game_over.h"
#include "play/play_loop.h"
#include "scores/high_score_file.h"
#include "screens/main_menu.h"

namespace {

// Writes a JSON object field by field, commas and quoting taken care of.
class JsonObject {
   public:
    explicit JsonObject(std::string& out) : out(out) { out += '{'; }
    ~JsonObject() { out += '}'; }

    std::string& Key(const char* name) {
        if (!first) {
            out += ',';
        }
        first = false;
        out += '"';
        out += name;
        out += "\":";
        return out;
    }
    void Number(const char* name, int64_t value) { Key(name) += std::to_string(value); }

   private:
    std::string& out;
    bool first = true;
};

void AppendString(std::string& out, const char* text) {
    out += '"';
    for (const char* c = text; *c != '\0'; ++c) {
        unsigned char byte = static_cast<unsigned char>(*c);
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (byte < 0x20 || byte >= 0x7f) {
            static const char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += static_cast<char>(byte);
        }
    }
    out += '"';
}

// Writes a JSON array item by item, the commas taken care of.
class JsonArray {
   public:
    explicit JsonArray(std::string& out) : out(out) { out += '['; }
    ~JsonArray() { out += ']'; }

    std::string& Item() {
        if (!first) {
            out += ',';
        }
        first = false;
        return out;
    }

   private:
    std::string& out;
    bool first = true;
};

template <typename T>
void AppendList(std::string& out, const T& items) {
    JsonArray list(out);
    for (const auto& item : items) {
        list.Item() += std::to_string(item);
    }
}

// Where an actor stands and how it looks, the fields every walker's entry begins with.
void AppendPlace(JsonObject& object, const Actor& actor) {
    object.Number("tileX", actor.tileX);
    object.Number("tileY", actor.tileY);
    object.Number("pixelX", actor.pixelX);
    object.Number("pixelY", actor.pixelY);
    object.Number("facing", actor.facing);
    object.Number("state", actor.state);
}

void AppendWalker(std::string& out, const Walker* walker) {
    if (walker == nullptr) {
        out += "null";
        return;
    }
    JsonObject object(out);
    AppendPlace(object, *walker);
    object.Number("alert", walker->alert);
}

// The roster's people by their trace names: a name of one line is that person (null before
// loading), a name of several the array of those in play.
void AppendPeople(JsonObject& line) {
    for (size_t i = 0; i < kRosterSize;) {
        size_t end = i + 1;
        while (end < kRosterSize &&
               std::strcmp(kRoster[end].traceName, kRoster[i].traceName) == 0) {
            ++end;
        }
        if (end == i + 1) {
            AppendWalker(line.Key(kRoster[i].traceName), RosterPerson(i));
        } else {
            JsonArray people(line.Key(kRoster[i].traceName));
            for (size_t j = i; j < end; ++j) {
                if (InPlay(j)) {
                    AppendWalker(people.Item(), RosterPerson(j));
                }
            }
        }
        i = end;
    }
}

void AppendPoo(std::string& out) {
    if (g_poo == nullptr) {
        out += "null";
        return;
    }
    JsonObject object(out);
    AppendPlace(object, *g_poo);
    object.Number("finished", g_poo->finished);
    object.Number("cloudActive", g_poo->cloudActive);
    object.Number("cloudX", g_poo->cloudX);
    object.Number("cloudY", g_poo->cloudY);
}

void AppendFoods(std::string& out) {
    JsonArray list(out);
    for (const Food* food : g_foods) {
        if (food != nullptr) {
            JsonObject object(list.Item());
            object.Number("slot", food->slotIndex);
            object.Number("kind", food->kind);
            object.Number("tileX", food->tileX);
            object.Number("tileY", food->tileY);
            object.Number("height", food->height);
        }
    }
}

void AppendHighScores(std::string& out) {
    JsonArray table(out);
    for (int i = 0; i < kHighScoreCount; ++i) {
        JsonArray entry(table.Item());
        AppendString(entry.Item(), g_highScores.names[i]);
        entry.Item() += std::to_string(g_highScores.scores[i]);
    }
}

}  // namespace

std::string TraceLine(const FrameFacts& facts) {
    std::string out;
    {
        JsonObject line(out);
        line.Number("frame", static_cast<int64_t>(facts.frame));
        line.Number("ms", facts.ms);
        line.Number("ranMode", facts.ranMode);
        line.Number("gameMode", g_gameMode);
        line.Number("modeState", g_modeState);
        AppendList(line.Key("sounds"), facts.sounds);
        {
            JsonObject music(line.Key("music"));
            std::string& file = music.Key("file");
            if (g_music != nullptr && !g_music->fileName.empty()) {
                AppendString(file, g_music->fileName.c_str());
            } else {
                file += "null";
            }
            music.Number("state", g_music != nullptr ? g_music->state : MusicEmpty);
        }
        line.Number("menuItem", g_menuItem);
        line.Number("menuTimer", g_menuTimer);
        line.Number("score", g_poo != nullptr ? static_cast<int64_t>(g_poo->GetScore()) : 0);
        line.Number("stomach", g_poo != nullptr ? g_poo->GetStomach() : 0);
        line.Number("meterLevel", g_meterLevel);
        AppendList(line.Key("clock"), std::vector<int>{g_clockMinutes, g_clockSeconds});
        line.Number("activeCops", g_activeCops);
        AppendPoo(line.Key("poo"));
        AppendPeople(line);
        AppendFoods(line.Key("foods"));
        std::vector<int> condiments;
        for (int16_t i = 0; g_poo != nullptr && i < kCondimentSlots; ++i) {
            condiments.push_back(g_poo->GetCondiment(i));
        }
        AppendList(line.Key("condiments"), condiments);
        if (facts.ranMode == ModeLoading || facts.ranMode == ModeHighScores) {
            AppendHighScores(line.Key("highScores"));
        }
        if (facts.ranMode == ModePlay && g_modeState == PhaseNameEntry) {
            AppendString(line.Key("playerName"), g_playerName);
        }
    }
    return out;
}
