#pragma once

#include "platform/core/Object.h"

#include <map>
#include <optional>
#include <set>

namespace velkaro {

class Event;
class Sound;
class SoundChannel;

/// A sound that plays, is paused, or waits for the music to be switched on.
struct ZNGEPlayedSound {
    std::string id;
    std::string group;
    Ref<Sound> sound;
    int loops = 0;
    /// Only a sound that was faded in is faded out.
    bool fades = false;
    /// Empty while it is silent.
    Ref<SoundChannel> channel{};
    /// Where it was last paused, in milliseconds.
    int position = 0;
};

/// Plays every sound by its id, as the player's two switches allow. An id that is not registered is only logged.
class ZNGESoundManager : public Object {
public:
    static constexpr const char* MUSIC = "MUSIC";
    static constexpr const char* SOUND = "SOUND";

    void addSound(const std::string& id, Ref<Sound> sound) { _soundsById[id] = std::move(sound); }
    /// Stops the sounds and forgets them. A piece that is fading out fades to its end.
    void disposeSounds(const std::vector<std::string>& ids);

    /// Fades from the current piece to this one, unless it is the current one.
    void playMusic(const std::string& id);
    void playSound(const std::string& id, int loops = 0, bool fadeEffect = false);
    void stopSound(const std::string& soundKey, bool fadeEffect = false);
    void stopMusic() { removeSoundsWithGroup(MUSIC); }
    /// Also while it is paused or muted.
    bool isPlayed(std::string_view soundKey) const;

    /// Music that is switched off waits; effects are forgotten.
    void setMusicEnabled(bool enabled);
    void setSoundEnabled(bool enabled);
    /// Without a group these act on both. A resumed sound starts from its beginning, at full volume.
    void pauseSounds(const std::optional<std::string>& group = {});
    void resumeSounds(const std::optional<std::string>& group = {});

    /// In seconds.
    double fadeInTime = 2.5;
    double fadeOutTime = 2.5;

protected:
    void onDispose() override;

private:
    void play(const std::string& id, int loops, const std::string& group, bool fadeEffect);
    void startChannel(ZNGEPlayedSound& record, bool fadeIn);
    void onSoundComplete(Event& event);
    bool isMute(const std::string& group) const { return _muteGroups.contains(group); }
    void removeSoundsWithGroup(const std::string& group, bool fade = false);
    /// Also cuts short the fading out of what matches, unless `fade`.
    template <class Matches> void remove(Matches matches, bool fade);
    template <class Matches> void removeRecords(Matches matches, bool fade);
    void fadeOut(const ZNGEPlayedSound& record);
    template <class Matches> void cutFades(Matches matches);

    std::map<std::string, Ref<Sound>> _soundsById;
    std::vector<ZNGEPlayedSound> _currPlayingSounds;
    /// They no longer count as played, but can still be heard.
    std::vector<ZNGEPlayedSound> _fadingOut;
    std::set<std::string> _muteGroups;
};

ZNGESoundManager& soundManager();

} // namespace velkaro
