// Synthesizes the closing chime of a training test: two soft bell notes, written as a
// 16-bit mono WAV file that the build then encodes to MP3.
#include <QFile>
#include <QtEndian>
#include <cmath>
#include <cstdio>

namespace {
constexpr int kRate = 44100;

void Put16(QByteArray &out, quint16 v) {
  char b[2];
  qToLittleEndian(v, b);
  out.append(b, 2);
}
void Put32(QByteArray &out, quint32 v) {
  char b[4];
  qToLittleEndian(v, b);
  out.append(b, 4);
}

// A bell-like note: a fundamental with two softer partials under an exponential decay.
double Note(double t, double freq) {
  if (t < 0) return 0;
  const double attack = std::min(1.0, t / 0.01);
  const double env = attack * std::exp(-3.0 * t);
  return env * (0.6 * std::sin(2 * M_PI * freq * t) + 0.25 * std::sin(2 * M_PI * 2.0 * freq * t) +
                0.15 * std::sin(2 * M_PI * 3.01 * freq * t));
}
}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: MakeChime out.wav\n");
    return 2;
  }
  const int samples = kRate * 3 / 2;
  QByteArray pcm;
  pcm.reserve(samples * 2);
  for (int i = 0; i < samples; ++i) {
    const double t = double(i) / kRate;
    const double v = 0.5 * (Note(t, 784.0) + Note(t - 0.25, 1046.5));
    Put16(pcm, static_cast<quint16>(static_cast<qint16>(std::lround(std::clamp(v, -1.0, 1.0) * 30000))));
  }
  QByteArray wav("RIFF");
  Put32(wav, 36 + pcm.size());
  wav += "WAVEfmt ";
  Put32(wav, 16);
  Put16(wav, 1);
  Put16(wav, 1);
  Put32(wav, kRate);
  Put32(wav, kRate * 2);
  Put16(wav, 2);
  Put16(wav, 16);
  wav += "data";
  Put32(wav, pcm.size());
  wav += pcm;
  QFile f(QString::fromLocal8Bit(argv[1]));
  if (!f.open(QIODevice::WriteOnly) || f.write(wav) != wav.size()) return 1;
  return 0;
}
