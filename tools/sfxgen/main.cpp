// Synthesises the game's sound clips and music loops as WAV files, so that nothing has to be
// recorded or downloaded. Same program, same bytes: the only randomness is a fixed-seed noise
// generator.
//
//   wordfarer-sfxgen OUTPUT_DIR
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kEffectRate = 44100;
constexpr int kMusicRate = 22050;

struct Buffer {
  int rate;
  std::vector<double> s;
  Buffer(int r, double seconds) : rate(r), s(static_cast<size_t>(seconds * r), 0.0) {}
  size_t Size() const { return s.size(); }
};

double Note(double semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }
// MIDI note number to frequency.
double Midi(int n) { return Note(n - 69); }

// Attack-decay envelope: a short raised-cosine attack, then an exponential decay, with a
// cosine fade to zero over the last `release` seconds so every note ends at silence.
double Envelope(double t, double length, double attack, double decayTau, double release) {
  if (t < 0 || t >= length) return 0.0;
  double a = t < attack ? 0.5 - 0.5 * std::cos(kPi * t / attack) : 1.0;
  double d = decayTau > 0 ? std::exp(-(t - std::min(t, attack)) / decayTau) : 1.0;
  double tail = length - t;
  double r = tail < release ? 0.5 - 0.5 * std::cos(kPi * tail / release) : 1.0;
  return a * d * r;
}

// A bell- or pluck-like tone: a few harmonics that die away faster the higher they are.
// `wrap` adds past the end of the buffer at its start (for seamless loops).
void AddTone(Buffer& b, double start, double length, double freq, double amp, double decayTau,
             double attack = 0.004, bool wrap = false, double brightness = 0.35) {
  const size_t n = static_cast<size_t>(length * b.rate);
  const size_t first = static_cast<size_t>(start * b.rate);
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / b.rate;
    double env = Envelope(t, length, attack, decayTau, std::min(0.05, length * 0.3));
    double v = std::sin(2 * kPi * freq * t) +
               brightness * std::exp(-t / (decayTau * 0.5 + 1e-6)) * std::sin(4 * kPi * freq * t) +
               brightness * 0.4 * std::exp(-t / (decayTau * 0.25 + 1e-6)) *
                   std::sin(6 * kPi * freq * t);
    size_t idx = first + i;
    if (idx >= b.Size()) {
      if (!wrap) break;
      idx %= b.Size();
    }
    b.s[idx] += amp * env * v;
  }
}

// A soft pad: two slightly detuned sines with slow attack and release.
void AddPad(Buffer& b, double start, double length, double freq, double amp) {
  const size_t n = static_cast<size_t>(length * b.rate);
  const size_t first = static_cast<size_t>(start * b.rate);
  const double attack = std::min(0.8, length * 0.4), release = std::min(1.0, length * 0.5);
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / b.rate;
    double env = Envelope(t, length, attack, 0, release);
    double v = 0.5 * std::sin(2 * kPi * freq * 1.0015 * t) +
               0.5 * std::sin(2 * kPi * freq * 0.9985 * t) + 0.12 * std::sin(4 * kPi * freq * t);
    b.s[(first + i) % b.Size()] += amp * env * v;
  }
}

// A frequency glide from f0 to f1 (exponential), with a soft envelope.
void AddGlide(Buffer& b, double start, double length, double f0, double f1, double amp,
              double square = 0.0) {
  const size_t n = static_cast<size_t>(length * b.rate);
  const size_t first = static_cast<size_t>(start * b.rate);
  double phase = 0;
  for (size_t i = 0; i < n && first + i < b.Size(); ++i) {
    double t = static_cast<double>(i) / b.rate;
    double f = f0 * std::pow(f1 / f0, t / length);
    phase += 2 * kPi * f / b.rate;
    double env = Envelope(t, length, 0.008, length * 0.6, 0.04);
    // A few odd harmonics give a softened square wave (a buzz without harshness).
    double v = std::sin(phase) + square * (std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5 +
                                           std::sin(7 * phase) / 7);
    b.s[first + i] += amp * env * v;
  }
}

// Noise through a resonant band-pass filter whose centre sweeps from f0 to f1.
void AddWhoosh(Buffer& b, double start, double length, double f0, double f1, double amp) {
  std::uint32_t seed = 12345;
  auto noise = [&] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<double>(seed >> 8) / 8388608.0 - 1.0;
  };
  const size_t n = static_cast<size_t>(length * b.rate);
  const size_t first = static_cast<size_t>(start * b.rate);
  double low = 0, band = 0;
  for (size_t i = 0; i < n && first + i < b.Size(); ++i) {
    double t = static_cast<double>(i) / b.rate;
    double x = t / length;
    double fc = f0 * std::pow(f1 / f0, x);
    double f = 2 * std::sin(kPi * fc / b.rate);
    double q = 0.35;
    double high = noise() - low - q * band;
    band += f * high;
    low += f * band;
    // Rises then falls: a swell that passes by.
    double env = std::sin(kPi * x);
    env *= env;
    b.s[first + i] += amp * env * band;
  }
}

// A feedback echo; with `wrap` the echoes run round the loop.
void AddEcho(Buffer& b, double delaySeconds, double feedback, int repeats, bool wrap) {
  std::vector<double> dry = b.s;
  size_t d = static_cast<size_t>(delaySeconds * b.rate);
  double gain = feedback;
  for (int r = 1; r <= repeats; ++r, gain *= feedback) {
    for (size_t i = 0; i < dry.size(); ++i) {
      size_t j = i + d * r;
      if (j >= b.Size()) {
        if (!wrap) break;
        j %= b.Size();
      }
      b.s[j] += gain * dry[i];
    }
  }
}

void Normalise(Buffer& b, double peak) {
  double m = 1e-9;
  for (double v : b.s) m = std::max(m, std::abs(v));
  for (double& v : b.s) v *= peak / m;
}

// Fades the last few milliseconds so the clip ends exactly at silence.
void FadeEdges(Buffer& b, double seconds = 0.01) {
  size_t n = std::min(b.Size() / 2, static_cast<size_t>(seconds * b.rate));
  for (size_t i = 0; i < n; ++i) {
    double g = 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / n);
    b.s[i] *= g;
    b.s[b.Size() - 1 - i] *= g;
  }
}

bool WriteWav(const std::filesystem::path& path, const Buffer& b) {
  std::vector<std::int16_t> pcm(b.Size());
  for (size_t i = 0; i < b.Size(); ++i)
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(b.s[i], -1.0, 1.0) * 32767.0));
  auto u32 = [](std::ofstream& o, std::uint32_t v) {
    char c[4] = {char(v & 255), char((v >> 8) & 255), char((v >> 16) & 255), char(v >> 24)};
    o.write(c, 4);
  };
  auto u16 = [](std::ofstream& o, std::uint16_t v) {
    char c[2] = {char(v & 255), char(v >> 8)};
    o.write(c, 2);
  };
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  std::ofstream o(tmp, std::ios::binary);
  std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
  o.write("RIFF", 4);
  u32(o, 36 + dataBytes);
  o.write("WAVEfmt ", 8);
  u32(o, 16);
  u16(o, 1);  // PCM
  u16(o, 1);  // mono
  u32(o, static_cast<std::uint32_t>(b.rate));
  u32(o, static_cast<std::uint32_t>(b.rate * 2));
  u16(o, 2);
  u16(o, 16);
  o.write("data", 4);
  u32(o, dataBytes);
  for (std::int16_t v : pcm) u16(o, static_cast<std::uint16_t>(v));
  o.close();
  if (!o) return false;
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  return !ec;
}

// --- the clips -------------------------------------------------------------------------------

Buffer Click() {
  Buffer b(kEffectRate, 0.09);
  AddTone(b, 0, 0.09, 1320, 0.6, 0.018, 0.002, false, 0.2);
  AddTone(b, 0, 0.05, 2640, 0.15, 0.008, 0.002, false, 0.0);
  Normalise(b, 0.45);
  FadeEdges(b, 0.004);
  return b;
}

// Letter connections climb a major pentatonic scale from C5.
Buffer Connect(int step) {
  static const int notes[] = {72, 74, 76, 79, 81, 84, 86, 88};
  Buffer b(kEffectRate, 0.32);
  double f = Midi(notes[step]);
  AddTone(b, 0, 0.32, f, 0.7, 0.10, 0.003, false, 0.45);
  AddTone(b, 0, 0.32, f * 2.001, 0.12, 0.05, 0.003, false, 0.0);
  Normalise(b, 0.5);
  FadeEdges(b, 0.003);
  return b;
}

Buffer Cancel() {
  Buffer b(kEffectRate, 0.26);
  AddGlide(b, 0, 0.26, 620, 300, 0.6, 0.15);
  Normalise(b, 0.32);
  FadeEdges(b, 0.004);
  return b;
}

Buffer ErrorBuzz() {
  Buffer b(kEffectRate, 0.32);
  AddGlide(b, 0, 0.14, 180, 170, 0.5, 0.8);
  AddGlide(b, 0.16, 0.16, 160, 150, 0.5, 0.8);
  Normalise(b, 0.3);
  FadeEdges(b, 0.004);
  return b;
}

Buffer Whoosh() {
  Buffer b(kEffectRate, 0.5);
  AddWhoosh(b, 0, 0.5, 300, 2600, 1.0);
  Normalise(b, 0.45);
  FadeEdges(b, 0.01);
  return b;
}

Buffer Chime() {
  Buffer b(kEffectRate, 1.3);
  const int notes[] = {88, 91, 96};  // E6 G6 C7
  for (int i = 0; i < 3; ++i) AddTone(b, i * 0.09, 1.3 - i * 0.09, Midi(notes[i]), 0.5, 0.35);
  AddEcho(b, 0.13, 0.25, 3, false);
  Normalise(b, 0.5);
  FadeEdges(b, 0.01);
  return b;
}

Buffer Diamond() {
  Buffer b(kEffectRate, 0.45);
  AddTone(b, 0, 0.45, Midi(91), 0.5, 0.08, 0.002, false, 0.3);         // G6
  AddTone(b, 0.06, 0.39, Midi(96), 0.55, 0.12, 0.002, false, 0.3);     // C7
  AddTone(b, 0.06, 0.39, Midi(103), 0.12, 0.05, 0.002, false, 0.0);    // sparkle G7
  Normalise(b, 0.45);
  FadeEdges(b, 0.005);
  return b;
}

Buffer LevelClear() {
  Buffer b(kEffectRate, 2.0);
  const int notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i) AddTone(b, i * 0.12, 2.0 - i * 0.12, Midi(notes[i]), 0.45, 0.5);
  for (int n : {60, 64, 67}) AddPad(b, 0.48, 1.5, Midi(n), 0.18);
  AddEcho(b, 0.18, 0.22, 3, false);
  Normalise(b, 0.55);
  FadeEdges(b, 0.02);
  return b;
}

// A calm loop: pad chords, a plucked arpeggio and a soft bass, rendered round a circular
// buffer so that tails crossing the end sound at the start: the loop has no seam.
Buffer Music(int bpm, const std::vector<std::vector<int>>& chords, int barsPerChord,
             const std::vector<int>& arpPattern, double arpAmp) {
  const double beat = 60.0 / bpm;
  const double bar = 4 * beat;
  const int bars = static_cast<int>(chords.size()) * barsPerChord * 2;  // twice, varied
  Buffer b(kMusicRate, bars * bar);
  for (int rep = 0; rep < 2; ++rep) {
    for (size_t c = 0; c < chords.size(); ++c) {
      const auto& chord = chords[c];
      double start = (rep * static_cast<double>(chords.size()) + c) * barsPerChord * bar;
      double length = barsPerChord * bar;
      for (int n : chord) AddPad(b, start, length + 0.6, Midi(n), 0.10);
      // Bass: the root two octaves down on every half bar.
      for (int h = 0; h < barsPerChord * 2; ++h)
        AddTone(b, start + h * 2 * beat, 2 * beat + 0.5, Midi(chord[0] - 12), 0.22, 0.6, 0.01,
                true, 0.1);
      // Arpeggio in eighths over the chord tones, an octave up; the second time round it
      // climbs one step higher every other bar for a little movement.
      int steps = barsPerChord * 8;
      for (int s = 0; s < steps; ++s) {
        int idx = arpPattern[s % arpPattern.size()];
        int note = chord[idx % chord.size()] + 12 + (idx >= static_cast<int>(chord.size()) ? 12 : 0);
        if (rep == 1 && (s / 8) % 2 == 1 && s % 4 == 3) note += 12;
        double t = start + s * beat / 2;
        double accent = (s % 8 == 0) ? 1.0 : (s % 2 == 0 ? 0.8 : 0.65);
        AddTone(b, t, 1.2, Midi(note), arpAmp * accent, 0.35, 0.006, true, 0.3);
      }
    }
  }
  AddEcho(b, beat * 0.75, 0.28, 4, true);
  Normalise(b, 0.6);
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: wordfarer-sfxgen OUTPUT_DIR\n");
    return 2;
  }
  std::filesystem::path out = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  struct Clip {
    std::string name;
    Buffer buffer;
  };
  std::vector<Clip> clips;
  clips.push_back({"click", Click()});
  for (int i = 0; i < 8; ++i) clips.push_back({"connect_" + std::to_string(i + 1), Connect(i)});
  clips.push_back({"cancel", Cancel()});
  clips.push_back({"error", ErrorBuzz()});
  clips.push_back({"whoosh", Whoosh()});
  clips.push_back({"chime", Chime()});
  clips.push_back({"diamond", Diamond()});
  clips.push_back({"level_clear", LevelClear()});
  // C - Am - F - G, unhurried.
  clips.push_back({"music_1", Music(76, {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}},
                                    2, {0, 1, 2, 3, 2, 1, 0, 1}, 0.16)});
  // Am - F - C - G, slower and sparser.
  clips.push_back({"music_2", Music(66, {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}},
                                    2, {0, 2, 1, 3, 0, 2, 4, 2}, 0.13)});
  for (const Clip& c : clips) {
    if (!WriteWav(out / (c.name + ".wav"), c.buffer)) {
      std::fprintf(stderr, "wordfarer-sfxgen: cannot write %s\n", (out / (c.name + ".wav")).c_str());
      return 1;
    }
  }
  return 0;
}
