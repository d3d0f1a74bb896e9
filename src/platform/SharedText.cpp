// Texts that share one buffer: slices of a QString, and a pool of decoded lines.
#include "platform/SharedText.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <sys/mman.h>

#include "platform/Cp1251.h"
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace SharedText {

QString Slice(const QString &text, qsizetype from, qsizetype length) {
  from = std::clamp<qsizetype>(from, 0, text.size());
  length = std::clamp<qsizetype>(length, 0, text.size() - from);
  if (length == 0) return QString(0, Qt::Uninitialized);
  const qsizetype end = from + length;
  // An owned buffer is read past the slice only where the 0 of `text` itself may be.
  if (text.data_ptr().d && text.constData()[end] != QChar(0)) return QString(text.constData() + from, length);
  QString::DataPointer shared = text.data_ptr();
  shared.ptr += from;
  shared.size = length;
  return QString(std::move(shared));
}

bool Join(QString &text, const QString &next) {
  QString::DataPointer &a = text.data_ptr();
  const QString::DataPointer &b = next.data_ptr();
  if (!a.d || a.d != b.d || b.ptr != a.ptr + a.size + 1 || a.ptr[a.size] != u'\0') return false;
  a.size += 1 + b.size;
  return true;
}

void Release::GiveBack() {
  // The references went one by one from texts that each held one; the last frees it.
  if (held_ > 0 && buffer_->ref_.fetchAndSubOrdered(held_) == held_) QTypedArrayData<char16_t>::deallocate(buffer_);
  buffer_ = nullptr;
  held_ = 0;
}

}  // namespace SharedText

namespace {
// Made ahead at least this many bytes at a time, so a block is parsed while it is still
// in the cache.
constexpr qsizetype kMirrorBlock = 16384;

void MakeChars(std::array<char16_t, 256> &chars, const unsigned char *through) {
  const char16_t *plain = Cp1251::Chars();
  for (int b = 0; b < 256; ++b) chars[static_cast<size_t>(b)] = plain[through ? through[b] : b];
}

// The line-end bits of `count` bytes (at most 64), and the bits of the CRs among them
// that a LF follows; `next` is the byte after them (0 when there is none).
quint64 EndBitsOf(const unsigned char *in, qsizetype count, unsigned char next, quint64 *pairs) {
  quint64 lfs = 0;
  quint64 crs = 0;
  qsizetype i = 0;
#ifdef __SSE2__
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  for (; i + 16 <= count; i += 16) {
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
    lfs |= static_cast<quint64>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(w, lf)))) << i;
    crs |= static_cast<quint64>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(w, cr)))) << i;
  }
#endif
  for (; i < count; ++i) {
    lfs |= quint64(in[i] == '\n') << i;
    crs |= quint64(in[i] == '\r') << i;
  }
  // A CR pairs with the LF after it; the last byte's is `next` (count is at least 1).
  const quint64 nextLf = next == '\n' ? quint64(1) << (count - 1) : 0;
  *pairs = crs & ((lfs >> 1) | nextLf);
  return lfs | crs;
}

// Bytes [0, n) of `in` through `chars` into `out`, the line-end bits of each 64 of them
// into `ends` and those of the CRs of CR LF pairs into `pairs` (n a multiple of 64 but for
// the last block; `avail` >= n bytes can be read from `in`).
void MakeBlockPlain(char16_t *__restrict out, const unsigned char *__restrict in, qsizetype n, qsizetype avail,
                    const char16_t *__restrict chars, quint64 *__restrict ends, quint64 *__restrict pairs) {
  for (qsizetype i = 0; i < n; ++i) out[i] = chars[in[i]];
  for (qsizetype i = 0; i < n; i += 64) {
    const qsizetype count = std::min<qsizetype>(64, n - i);
    ends[i / 64] = EndBitsOf(in + i, count, i + count < avail ? in[i + count] : 0, pairs + i / 64);
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same, 64 bytes at a time: the low and the high byte of each character are picked
// from two 256-byte tables held in registers, 128 entries per pick, by the byte's highest
// bit.
__attribute__((target("avx2,avx512f,avx512bw,avx512vbmi"))) void MakeBlockWide(char16_t *out, const unsigned char *in,
                                                                               qsizetype n, qsizetype avail,
                                                                               const char16_t *chars, quint64 *ends,
                                                                               quint64 *pairs) {
  alignas(64) unsigned char low[256];
  alignas(64) unsigned char high[256];
  for (int b = 0; b < 256; ++b) {
    low[b] = static_cast<unsigned char>(chars[b] & 0xFF);
    high[b] = static_cast<unsigned char>(chars[b] >> 8);
  }
  __m512i lt[4], ht[4];
  for (std::ptrdiff_t k = 0; k < 4; ++k) {
    lt[k] = _mm512_load_si512(low + 64 * k);
    ht[k] = _mm512_load_si512(high + 64 * k);
  }
  const __m512i lf = _mm512_set1_epi8('\n');
  const __m512i cr = _mm512_set1_epi8('\r');
  qsizetype i = 0;
  for (; i + 64 <= n; i += 64) {
    const __m512i bytes = _mm512_loadu_si512(in + i);
    const quint64 lfs = _mm512_cmpeq_epi8_mask(bytes, lf);
    const quint64 crs = _mm512_cmpeq_epi8_mask(bytes, cr);
    ends[i / 64] = lfs | crs;
    const quint64 nextLf = i + 64 < avail && in[i + 64] == '\n' ? quint64(1) << 63 : 0;
    pairs[i / 64] = crs & ((lfs >> 1) | nextLf);
    const __mmask64 upper = _mm512_movepi8_mask(bytes);
    const __m512i lo = _mm512_mask_blend_epi8(upper, _mm512_permutex2var_epi8(lt[0], bytes, lt[1]),
                                              _mm512_permutex2var_epi8(lt[2], bytes, lt[3]));
    const __m512i hi = _mm512_mask_blend_epi8(upper, _mm512_permutex2var_epi8(ht[0], bytes, ht[1]),
                                              _mm512_permutex2var_epi8(ht[2], bytes, ht[3]));
    // Bytes 0-31 and 32-63 widened in order: low | high << 8.
    const __m512i lo0 = _mm512_cvtepu8_epi16(_mm512_maskz_extracti64x4_epi64(0xF, lo, 0));
    const __m512i hi0 = _mm512_cvtepu8_epi16(_mm512_maskz_extracti64x4_epi64(0xF, hi, 0));
    const __m512i lo1 = _mm512_cvtepu8_epi16(_mm512_maskz_extracti64x4_epi64(0xF, lo, 1));
    const __m512i hi1 = _mm512_cvtepu8_epi16(_mm512_maskz_extracti64x4_epi64(0xF, hi, 1));
    _mm512_storeu_si512(out + i, _mm512_or_si512(lo0, _mm512_slli_epi16(hi0, 8)));
    _mm512_storeu_si512(out + i + 32, _mm512_or_si512(lo1, _mm512_slli_epi16(hi1, 8)));
  }
  if (i < n) MakeBlockPlain(out + i, in + i, n - i, avail - i, chars, ends + i / 64, pairs + i / 64);
}

bool g_wideAllowed = true;

bool WideBlocks() {
  static const bool wide =
      __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
  return wide && g_wideAllowed;
}
#endif

void MakeBlock(char16_t *out, const unsigned char *in, qsizetype n, qsizetype avail, const char16_t *chars, quint64 *ends,
               quint64 *pairs) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (WideBlocks()) return MakeBlockWide(out, in, n, avail, chars, ends, pairs);
#endif
  MakeBlockPlain(out, in, n, avail, chars, ends, pairs);
}
}  // namespace

void LineMirror::UseWideBlocks(bool use) {
#if defined(__x86_64__) && defined(__GNUC__)
  g_wideAllowed = use;
#else
  (void)use;
#endif
}

namespace {
// A buffer of many megabytes, not yet written, is asked for in huge pages where the system
// gives them on request: a fresh mapping otherwise takes one page fault per 4 KiB, and
// those faults set the time of opening a large file. Such a buffer is made larger by two
// huge pages, so that its text can start and end on their boundaries: else the pages over
// its ragged ends are small ones, up to a thousand faults.
#ifdef MADV_HUGEPAGE
constexpr std::uintptr_t kHuge = std::uintptr_t(2) << 20;
#endif

// The characters added to a buffer for `chars` characters of text.
qsizetype HugeSlack(qsizetype chars) {
#ifdef MADV_HUGEPAGE
  if (static_cast<std::uintptr_t>(chars) * sizeof(char16_t) >= 4 * kHuge)
    return static_cast<qsizetype>(2 * kHuge / sizeof(char16_t));
#endif
  (void)chars;
  return 0;
}

// Where `chars` characters of text start in `buffer`, made with HugeSlack(chars) more.
char16_t *TextStart(char16_t *buffer, qsizetype chars) {
#ifdef MADV_HUGEPAGE
  if (HugeSlack(chars) == 0) return buffer;
  auto up = [](std::uintptr_t at) { return (at + kHuge - 1) & ~(kHuge - 1); };
  const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(buffer);
  const std::uintptr_t from = up(at);
  const std::uintptr_t to = up(from + static_cast<std::uintptr_t>(chars) * sizeof(char16_t));
  // The start is reached from `buffer`, so the pointer keeps its origin.
  char16_t *start = buffer + (from - at) / sizeof(char16_t);
  ::madvise(start, to - from, MADV_HUGEPAGE);
  return start;
#else
  (void)chars;
  return buffer;
#endif
}
}  // namespace

LineMirror::LineMirror(QByteArrayView bytes, const unsigned char *through)
    : bytes_(bytes),
      buffer_(bytes.size() + 1 + HugeSlack(bytes.size() + 1), Qt::Uninitialized),
      ends_(static_cast<size_t>((bytes.size() + 63) / 64)),
      pairs_(ends_.size()) {
  data_ = TextStart(reinterpret_cast<char16_t *>(buffer_.data()), bytes.size() + 1);
  MakeChars(chars_, through);
}

void LineMirror::SetTable(const unsigned char *through, qsizetype from) {
  MakeChars(chars_, through);
  const auto *in = reinterpret_cast<const unsigned char *>(bytes_.data());
  for (qsizetype i = std::max<qsizetype>(from, 0); i < made_; ++i) data_[i] = chars_[in[i]];
}

void LineMirror::MakeAhead(qsizetype to) {
  const qsizetype n = bytes_.size();
  if (to < made_ || made_ >= n) return;
  const qsizetype end = std::min(n, (std::max(to + 1, made_ + kMirrorBlock) + 63) / 64 * 64);
  MakeBlock(data_ + made_, reinterpret_cast<const unsigned char *>(bytes_.data()) + made_, end - made_, n - made_, chars_.data(),
            ends_.data() + made_ / 64, pairs_.data() + made_ / 64);
  made_ = end;
}

qsizetype LineMirror::LineEndAhead(qsizetype from) {
  const qsizetype n = bytes_.size();
  if (from >= n) return n;
  MakeAhead(from);
  qsizetype w = from / 64;
  quint64 bits = ends_[static_cast<size_t>(w)] & (~quint64(0) << (from % 64));
  while (bits == 0) {
    if (++w * 64 >= n) return n;
    MakeAhead(w * 64);
    bits = ends_[static_cast<size_t>(w)];
  }
  return w * 64 + std::countr_zero(bits);
}

LineMirror::~LineMirror() {
  // The buffer itself still holds its own reference, so this never frees it.
  if (spare_ > 0) buffer_.data_ptr().d_ptr()->ref_.fetchAndSubRelaxed(spare_);
}

void LineMirror::TakeReferences() {
  constexpr int kBatch = 4096;
  buffer_.data_ptr().d_ptr()->ref_.fetchAndAddRelaxed(kBatch);
  spare_ = kBatch;
}
