/*
 * Plays waves of known level through the engine and checks the mix, which SDL's disk driver writes
 * to a file that the tests read back. The fixture sets the driver's environment before it opens
 * the device; the checks then pump the audio and poll the tail of that file until the expected
 * level turns up. Waves of constant level make a mix show as a plain sum. Another group runs
 * without a device and looks at the trace and the bookkeeping instead.
 */
#include "engine/audio/audio.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/storage/files.h"
#include "support/stage.h"

namespace kh {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// Sets an environment variable for as long as it lives.
class Variable {
 public:
  Variable(const char* name, const std::string& value) : name_(name) { setenv(name, value.c_str(), 1); }
  ~Variable() { unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive this object; the callers pass literals.
  const char* name_;
};

/// Mixes for real, through the SDL driver that writes its output to a file.
class MixingTest : public Stage {
 protected:
  // The variables below are built before this body runs, so SDL finds its driver and file name in
  // the environment when the device opens.
  MixingTest() { audio().openDevice(); }

  /// A sound whose every sample is `level`, so that a mix shows as a sum.
  void writeLevel(std::string_view name, std::uint16_t level, std::uint32_t frames = 4410) const {
    std::string wave;
    // Low bytes go first, as WAVE wants: 44100 in four bytes gives 44 AC 00 00.
    const auto put = [&wave](std::uint32_t value, int bytes) {
      for (int i = 0; i < bytes; ++i) wave += static_cast<char>(value >> 8 * i);
    };
    wave += "RIFF";
    put(36 + frames * 4, 4);
    wave += "WAVEfmt ";
    // Header size, PCM in two channels, frames and bytes a second, bytes a frame and bits a sample.
    for (const std::uint32_t field : {16, 1 | 2 << 16, 44100, 44100 * 4, 4 | 16 << 16}) put(field, 4);
    wave += "data";
    put(frames * 4, 4);
    for (std::uint32_t i = 0; i < frames * 2; ++i) put(level, 2);
    assets.write(name, wave);
  }

  /// One second of a tone at half the full level, at a rate that is not the mixer's.
  void writeTone(const std::string& name) const {
    const std::string command =
        "sox -n -r 22050 -c 1 '" + (assets.path() / name).string() + "' synth 1 sine 441 vol 0.5";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }

  /// The samples of the left channel, from the last `frames` of output.
  std::vector<int> latest(std::size_t frames) const {
    std::vector<std::int16_t> pairs(frames * 2);
    std::ifstream stream(output, std::ios::binary);
    // While the file is shorter than the request the seek fails, the read does nothing and the
    // samples stay zero.
    stream.seekg(-static_cast<std::streamoff>(frames * 4), std::ios::end);
    stream.read(reinterpret_cast<char*>(pairs.data()), static_cast<std::streamsize>(frames * 4));
    std::vector<int> left;
    for (std::size_t i = 0; i < frames; ++i) left.push_back(pairs[i * 2]);
    return left;
  }

  // Allows at least ten seconds, 5000 tries with 2 ms between them, and updates the audio before
  // each look.
  bool eventually(const std::function<bool()>& holds) {
    for (int tries = 0; tries < 5000; ++tries) {
      audio().update();
      if (holds()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  bool reaches(int level) {
    return eventually([&] { return latest(1)[0] == level; });
  }

  fs::path output = data.path() / "output.raw";
  Variable driver{"SDL_AUDIODRIVER", "disk"};
  Variable file{"SDL_DISKAUDIOFILE", output};
  Variable delay{"SDL_DISKAUDIODELAY", "2"};
};

TEST_F(MixingTest, MusicAndManyEffectsAddUpUnderTheirOwnVolumes) {
  writeLevel("music.wav", 1000);
  writeLevel("hum.wav", 100);
  audio().playMusic("music.wav");
  SoundId last = 0;
  for (int i = 0; i < 30; ++i) last = audio().playEffect("hum.wav", Loop::Yes);
  EXPECT_TRUE(reaches(4000));
  audio().stopEffect(last);
  audio().releaseUnused();
  // The hum still sounds 29 times, so releasing unused sounds must not take it away.
  EXPECT_TRUE(reaches(3900));
  audio().setEffectVolume(0.5f);
  audio().playEffect("hum.wav", Loop::Yes);
  // The new volume also reaches the 29 loops already running: 1000 + 30 * 50.
  EXPECT_TRUE(reaches(2500));
  audio().stopAllEffects();
  audio().setMusicVolume(0.25f);
  audio().playMusic(audio().music());
  EXPECT_TRUE(reaches(250));
  audio().stopMusic();
  EXPECT_TRUE(reaches(0));
}

TEST_F(MixingTest, StaleIdStopsNothing) {
  writeLevel("click.wav", 7, 100);
  writeLevel("hum.wav", 100);
  const SoundId click = audio().playEffect("click.wav");
  ASSERT_TRUE(eventually([&] { return !audio().isPlaying(click); }));
  const SoundId cutBeforeDecoded = audio().playEffect("hum.wav", Loop::Yes);
  // Had this one gone on, two hums would give 200 below instead of 100.
  audio().stopEffect(cutBeforeDecoded);
  audio().playEffect("hum.wav", Loop::Yes);
  ASSERT_TRUE(reaches(100));

  for (const SoundId stale : {click, cutBeforeDecoded, SoundId{0}}) audio().stopEffect(stale);
  // The hum alone would read 100 even from output older than the stops. Adding 7 forces a fresh
  // level: 107 if the hum survived, 7 if a stale id cut it.
  audio().playEffect("click.wav", Loop::Yes);
  EXPECT_TRUE(reaches(107));
}

TEST_F(MixingTest, Mp3SoundsAtItsOwnPitchAndLevel) {
  writeTone("tone.mp3");
  audio().playEffect("tone.mp3", Loop::Yes);
  // A tenth of a second of 441 Hz holds 44.1 waves, so a window shows 44 or 45 rises through 8000,
  // and polling waits for one with 44. Without conversion of its rate the tone would give about
  // 88. The peak should lie near 16384, half of full scale.
  EXPECT_TRUE(eventually([&] {
    const std::vector<int> tenth = latest(4410);
    int rises = 0;
    for (std::size_t i = 1; i < tenth.size(); ++i) rises += tenth[i - 1] < 8000 && tenth[i] >= 8000;
    return rises == 44 && std::abs(std::ranges::max(tenth) - 16384) < 2000;
  }));
}

TEST_F(MixingTest, DamagedSoundGivesOneLineAndEnds) {
  writeTone("tone.mp3");
  const std::string tone = files().read("tone.mp3").value();
  // The kind is part of the name, so music meets files that no effect has reported yet.
  for (const std::string kind : {"effect", "music"}) {
    assets.write(kind + " empty.mp3", "");
    assets.write(kind + " text.mp3", std::string(5000, 'x'));
    assets.write(kind + " stub.mp3", tone.substr(0, 30));
    assets.write(kind + " stub.wav", "RIFF1234WAVE");
    for (const char* damage : {" absent.mp3", " empty.mp3", " text.mp3", " stub.mp3", " stub.wav"}) {
      const std::string name = kind + damage;
      // The second play must add no second line.
      for (int time = 0; time < 2; ++time) {
        if (kind == "music") {
          audio().playMusic(name);
        } else {
          const SoundId id = audio().playEffect(name, Loop::Yes);
          EXPECT_TRUE(eventually([&] { return !audio().isPlaying(id); })) << name;
        }
      }
      EXPECT_THAT(log.takeErrors(), ElementsAre(StartsWith(name + ": ")));
    }
  }
}

using SilentAudioTest = Stage;

TEST_F(SilentAudioTest, WithoutADeviceTheGameStillTracesAndKeepsItsBooks) {
  const Variable driver("SDL_AUDIODRIVER", "none");
  assets.write("tap.mp3", "x");
  audio().openDevice();
  EXPECT_THAT(log.takeErrors(), ElementsAre(StartsWith("no sound device")));

  const SoundId nothing = audio().playEffect("");
  const SoundId loop = audio().playEffect("tap.mp3", Loop::Yes);
  audio().playMusic("absent.mp3");
  audio().update();
  EXPECT_NE(nothing, 0u);
  audio().stopEffect(nothing);
  EXPECT_TRUE(audio().isPlaying(loop));
  EXPECT_THAT(traced, ElementsAre("sound tap.mp3", "music absent.mp3", "missing absent.mp3"));
}

TEST_F(SilentAudioTest, ChannelCutsItsLastSoundAndTakesALoopWithIt) {
  assets.write("tap.mp3", "x");
  assets.write("dryer.mp3", "x");
  {
    SoundChannel channel;
    channel.play("tap.mp3", Loop::Yes);
    channel.play("dryer.mp3", Loop::Yes);
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("dryer.mp3"));
  }
  // Leaving the block destroys the channel, and that has to stop its loop.
  EXPECT_THAT(audio().loopingEffects(), IsEmpty());
}

}  // namespace
}  // namespace kh
