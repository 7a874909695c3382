#include "search/values/table_sums.h"

#include "search/values/values_tuning.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <limits>
#include <vector>

namespace digitry::detail {

namespace {

constexpr std::uint32_t kNoRun = std::numeric_limits<std::uint32_t>::max();
constexpr unsigned kPieceBits = tuning::kSumPieceBits;
constexpr std::size_t kPieceWidth = std::size_t{1} << kPieceBits;
constexpr std::size_t kPieceCount = std::size_t{1} << (32 - kPieceBits);
constexpr Word kOffsetMask = static_cast<Word>(kPieceWidth - 1);

// One value of the smaller side added to a stretch of the sorted side in which the sums do not
// wrap: its sums increase with its index, so it reaches each piece of the keys at most once.
struct Run {
    const Word* keys;
    const std::uint32_t* ways;
    std::uint32_t next;
    std::uint32_t end;
    Word shift;
    std::uint32_t shiftWays;
    std::uint32_t nextInPiece = kNoRun;

    [[nodiscard]] Word sumAt(std::uint32_t index) const { return keys[index] + shift; }
    [[nodiscard]] std::size_t pieceAt(std::uint32_t index) const {
        return sumAt(index) >> kPieceBits;
    }
};

// The runs of every sum, filed under the piece of the keys where each is next due: the pieces
// are taken in increasing order, so each run is visited once for each piece it reaches.
class RunCalendar {
public:
    RunCalendar()
        : firstInPiece_(kPieceCount, kNoRun) {}

    void add(const Run& run) {
        runs_.push_back(run);
        file(static_cast<std::uint32_t>(runs_.size() - 1));
    }
    void file(std::uint32_t index) {
        Run& run = runs_[index];
        const std::size_t piece = run.pieceAt(run.next);
        run.nextInPiece = firstInPiece_[piece];
        firstInPiece_[piece] = index;
    }
    // The runs due in the piece, taken off its list.
    void takeDue(std::size_t piece, std::vector<std::uint32_t>& due) {
        due.clear();
        for (std::uint32_t index = firstInPiece_[piece]; index != kNoRun;
             index = runs_[index].nextInPiece) {
            due.push_back(index);
        }
        firstInPiece_[piece] = kNoRun;
    }
    Run& operator[](std::uint32_t index) { return runs_[index]; }

private:
    std::vector<Run> runs_;
    std::vector<std::uint32_t> firstInPiece_;
};

// Where the run leaves the piece that its next sum is in: galloping, since a run holds one
// sum in a sparse piece and hundreds of thousands in a dense one.
std::uint32_t endInPiece(const Run& run, std::size_t piece) {
    std::uint32_t inside = run.next; // known to be in the piece
    std::uint32_t step = 1;
    std::uint32_t beyond = run.end;
    while (step < run.end - inside) {
        const std::uint32_t probe = inside + step;
        if (run.pieceAt(probe) != piece) {
            beyond = probe;
            break;
        }
        inside = probe;
        step *= 2;
    }
    while (beyond - inside > 1) {
        const std::uint32_t middle = inside + (beyond - inside) / 2;
        (run.pieceAt(middle) == piece ? inside : beyond) = middle;
    }
    return beyond;
}

// The sums handed over in blocks.
class BlockWriter {
public:
    explicit BlockWriter(SortedBlockSink& sink)
        : sink_(sink)
        , keys_(tuning::kSumBlock)
        , ways_(tuning::kSumBlock) {}
    void add(Word key, std::uint32_t ways) {
        keys_[size_] = key;
        ways_[size_] = ways;
        if (++size_ == tuning::kSumBlock) {
            flush();
        }
    }
    // The counters' non-zero values, the first at `firstKey`, each counter cleared. A dense
    // piece is neither full nor empty, so a branch on each counter would be mispredicted about
    // as often as not: every counter is stored and only the position moves.
    void addNonZero(Word firstKey, std::span<std::uint32_t> counters) {
        if (size_ + counters.size() > tuning::kSumBlock) {
            flush();
        }
        Word* const keys = keys_.data();
        std::uint32_t* const ways = ways_.data();
        std::size_t size = size_;
        for (std::size_t offset = 0; offset < counters.size(); ++offset) {
            const std::uint32_t count = counters[offset];
            keys[size] = firstKey + static_cast<Word>(offset);
            ways[size] = count;
            counters[offset] = 0;
            size += count != 0 ? 1 : 0;
        }
        size_ = size;
        if (size_ == tuning::kSumBlock) {
            flush();
        }
    }
    void flush() {
        if (size_ != 0) {
            sink_.addBlock({keys_.data(), size_}, {ways_.data(), size_});
            size_ = 0;
        }
    }

private:
    SortedBlockSink& sink_;
    std::vector<Word> keys_;
    std::vector<std::uint32_t> ways_;
    std::size_t size_ = 0;
};

struct DueStretch {
    std::uint32_t run;
    std::uint32_t end;
};

// Adds up the sums that fall in one piece of the keys, in a counter for each key of the piece.
// Where the sums are many for its width, every counter is read back in order; where they are
// few, only those marked in a bitmap of the counters touched, found through a bitmap of its
// words, so that a piece with a handful of sums costs a handful.
class PieceAdder {
public:
    PieceAdder()
        : counters_(kPieceWidth, 0)
        , touched_(kPieceWidth / kWordBits, 0) {}

    void add(RunCalendar& runs, std::span<const DueStretch> stretches, std::size_t sums,
             Word pieceStart, BlockWriter& out) {
        if (sums * tuning::kDensePieceShare >= kPieceWidth) {
            for (const DueStretch& stretch : stretches) {
                addEach(runs[stretch.run], stretch.end);
            }
            for (std::size_t offset = 0; offset < kPieceWidth; offset += kScanStretch) {
                out.addNonZero(pieceStart + static_cast<Word>(offset),
                               {counters_.data() + offset, kScanStretch});
            }
            return;
        }
        for (const DueStretch& stretch : stretches) {
            const Run& run = runs[stretch.run];
            for (std::uint32_t i = run.next; i < stretch.end; ++i) {
                const Word offset = run.sumAt(i) & kOffsetMask;
                counters_[offset] += run.ways[i] * run.shiftWays;
                touched_[offset / kWordBits] |= std::uint64_t{1} << (offset % kWordBits);
                touchedWords_[offset / kWordBits / kWordBits] |=
                    std::uint64_t{1} << (offset / kWordBits % kWordBits);
            }
        }
        for (std::size_t group = 0; group < touchedWords_.size(); ++group) {
            for (; touchedWords_[group] != 0; touchedWords_[group] &= touchedWords_[group] - 1) {
                const std::size_t word =
                    group * kWordBits +
                    static_cast<std::size_t>(std::countr_zero(touchedWords_[group]));
                for (; touched_[word] != 0; touched_[word] &= touched_[word] - 1) {
                    const std::size_t offset =
                        word * kWordBits +
                        static_cast<std::size_t>(std::countr_zero(touched_[word]));
                    out.add(pieceStart + static_cast<Word>(offset), counters_[offset]);
                    counters_[offset] = 0;
                }
            }
        }
    }

private:
    static constexpr std::size_t kWordBits = 64;
    // How many counters of a dense piece are read back at a time, at most a block's worth.
    static constexpr std::size_t kScanStretch = 4096;
    static_assert(kPieceWidth % kScanStretch == 0 && kScanStretch <= tuning::kSumBlock);

    // The run's sums up to `end` added to their counters. The run's fields are read once into
    // locals: the counters are 32-bit words too, so the compiler would read them again after
    // every addition.
    void addEach(const Run& run, std::uint32_t end) {
        const Word* const keys = run.keys;
        const std::uint32_t* const ways = run.ways;
        const Word shift = run.shift;
        const std::uint32_t shiftWays = run.shiftWays;
        std::uint32_t* const counters = counters_.data();
        for (std::uint32_t i = run.next; i < end; ++i) {
            counters[(keys[i] + shift) & kOffsetMask] += ways[i] * shiftWays;
        }
    }
    static_assert(kPieceWidth % (kWordBits * kWordBits) == 0);

    std::vector<std::uint32_t> counters_;
    std::vector<std::uint64_t> touched_;
    std::array<std::uint64_t, kPieceWidth / kWordBits / kWordBits> touchedWords_{};
};

// The runs of `shifts` over `table`: each shift splits the table where its sums wrap.
void addRuns(RunCalendar& runs, std::span<const Tally> shifts, const SortedTable& table) {
    const std::span<const Word> keys = table.keys;
    for (const Tally& shift : shifts) {
        // Keys from 2^32 - shift on wrap around to the smallest sums.
        const auto wrapsFrom = static_cast<std::uint32_t>(
            shift.value == 0
                ? keys.size()
                : std::lower_bound(keys.begin(), keys.end(), negate(shift.value)) - keys.begin());
        const auto size = static_cast<std::uint32_t>(keys.size());
        for (const auto& [from, to] : {std::pair{0U, wrapsFrom}, std::pair{wrapsFrom, size}}) {
            if (from < to) {
                runs.add({keys.data(), table.ways.data(), from, to, shift.value, shift.ways});
            }
        }
    }
}

} // namespace

void addTablesInOrder(std::span<const TableSum> sums, SortedBlockSink& sink) {
    RunCalendar runs;
    // A sum is symmetric: the side with fewer values gives the runs, over the other sorted.
    std::vector<SortedTable> sortedShifts;
    std::vector<std::vector<Tally>> tableShifts;
    sortedShifts.reserve(sums.size());
    tableShifts.reserve(sums.size());
    for (const TableSum& sum : sums) {
        if (sum.shifts.size() <= sum.table->size()) {
            addRuns(runs, sum.shifts, *sum.table);
            continue;
        }
        sortedShifts.push_back(sortedTableOf({sum.shifts.begin(), sum.shifts.end()}));
        std::vector<Tally>& shifts = tableShifts.emplace_back();
        shifts.reserve(sum.table->size());
        for (std::size_t i = 0; i < sum.table->size(); ++i) {
            shifts.push_back({valueOfKey(sum.table->keys[i]), sum.table->ways[i]});
        }
        addRuns(runs, shifts, sortedShifts.back());
    }

    BlockWriter out(sink);
    PieceAdder adder;
    std::vector<std::uint32_t> due;
    std::vector<DueStretch> stretches;
    for (std::size_t piece = 0; piece < kPieceCount; ++piece) {
        runs.takeDue(piece, due);
        if (due.empty()) {
            continue;
        }
        stretches.clear();
        std::size_t count = 0;
        for (const std::uint32_t index : due) {
            const std::uint32_t end = endInPiece(runs[index], piece);
            count += end - runs[index].next;
            stretches.push_back({index, end});
        }
        adder.add(runs, stretches, count, static_cast<Word>(piece << kPieceBits), out);
        for (const DueStretch& stretch : stretches) {
            Run& run = runs[stretch.run];
            run.next = stretch.end;
            if (run.next < run.end) {
                runs.file(stretch.run);
            }
        }
    }
    out.flush();
}

} // namespace digitry::detail
