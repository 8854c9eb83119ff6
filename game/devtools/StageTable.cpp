/*
 * Holds the story as a table of steps and replays the first ones onto a game record. Each row
 * points to arrays of event numbers, items given and items removed; ApplyStages walks the rows,
 * while Give and Remove update an item's state together with its slot. Rows build on earlier ones:
 * ATTACHE_CASE_KEY is given by row 1 and removed by row 2, so their order matters.
 */
#include "game/devtools/StageTable.h"

#include <algorithm>

namespace game {
namespace {
namespace I = Const::Item;

// The arrays eN, gN and rN belong to row N of kStages. Their numbers index the record's tables
// without a range check, so each must be a valid index.
constexpr int e1[] = {1, 2, 3}, g1[] = {I::ATTACHE_CASE_KEY},
              r1[] = {I::MISSION_MEMO_CLOSE, I::MISSION_MEMO_OPEN};
constexpr int e2[] = {4, 5}, g2[] = {I::JEWEL_LEAF}, r2[] = {I::ATTACHE_CASE_KEY};
constexpr int e3[] = {6}, r3[] = {I::JEWEL_LEAF};
constexpr int e4[] = {7, 8, 9, 10}, g4[] = {I::ISU}, r4[] = {I::KOWARETA_ISU, I::TOMARI_KI};
constexpr int e5[] = {11, 12, 13, 83}, g5[] = {I::JEWEL_1}, r5[] = {I::ISU};
constexpr int e6[] = {14, 15, 16}, g6[] = {I::JEWEL_2};
constexpr int e7[] = {17, 18, 19, 20, 21}, g7[] = {I::JEWEL_LOUPE};
constexpr int e8[] = {22, 23, 25, 26}, g8[] = {I::TORI_OKIMONO_2};
constexpr int e9[] = {28, 29, 30}, g9[] = {I::PICKEL}, r9[] = {I::JEWEL_LOUPE};
constexpr int e10[] = {31, 32, 33}, g10[] = {I::SCOPPU, I::TOROKKO_SHARIN};
constexpr int e11[] = {34, 35, 36}, g11[] = {I::BOLT_SUPANA};
constexpr int e12[] = {37, 38, 39, 40}, r12[] = {I::TOROKKO_SHARIN, I::BOLT_SUPANA};
constexpr int e13[] = {41, 42, 43, 80, 81}, g13[] = {I::JEWEL_3}, r13[] = {I::KOSEKI};
constexpr int e14[] = {44}, g14[] = {I::TORI_OKIMONO_1};
constexpr int e15[] = {45, 46, 47}, g15[] = {I::TORI_OKIMONO_3};
constexpr int e16[] = {48, 49, 50, 51}, g16[] = {I::TORI_OKIMONO_4};
// These four items come from rows 14, 8, 15 and 16, so this row has to stay after them.
constexpr int e17[] = {52, 53, 54, 55, 72},
              r17[] = {I::TORI_OKIMONO_1, I::TORI_OKIMONO_2, I::TORI_OKIMONO_3, I::TORI_OKIMONO_4};
constexpr int e18[] = {56, 57, 58}, g18[] = {I::KAGI_TSUKI_SWITCH};
constexpr int e19[] = {59, 60, 61, 84, 85}, g19[] = {I::JEWEL_4},
              r19[] = {I::KAGI_TSUKI_SWITCH, I::PICKEL, I::KOSEKI_PERI};
constexpr int e20[] = {78}, g20[] = {I::JEWEL_5};
constexpr int e21[] = {63, 82}, g21[] = {I::JEWEL_2_HEAT}, r21[] = {I::JEWEL_2};
constexpr int e22[] = {64, 65, 66, 67, 68, 69, 79}, g22[] = {I::LAST_KEY},
              r22[] = {I::JEWEL_1, I::JEWEL_2_HEAT, I::JEWEL_3, I::JEWEL_4, I::JEWEL_5};
constexpr int e23[] = {70}, r23[] = {I::LAST_KEY};
constexpr int e24[] = {71, 73};
constexpr int e25[] = {27, 74, 75, 76, 77}, g25[] = {I::BIG_DIAMOND},
              r25[] = {I::SCOPPU, I::NISEMONO_KOSEKI};

constexpr std::span<const int> None() {
  return {};
}

// A row too many fails to compile, but a missing one would leave an empty step with an empty label
// at the end.
const StageStep kStages[kStageCount] = {
    {"アタッシュケース", e1, g1, r1},
    {"坑道入口", e2, g2, r2},
    {"椅子の修理", e3, None(), r3},
    {"棚の上の宝石", e4, g4, r4},
    {"トランプ窓", e5, g5, r5},
    {"ねこのぬいぐるみ", e6, g6, None()},
    {"金庫", e7, g7, None()},
    {"坑道・ロッカー", e8, g8, None()},
    {"トロッコ車輪", e9, g9, r9},
    {"作業机・引き出し", e10, g10, None()},
    {"トロッコの修理", e11, g11, None()},
    {"鉱石の加工", e12, None(), r12},
    {"鳥の置物①", e13, g13, r13},
    {"リングのイヤリング", e14, g14, None()},
    {"星のペンダント", e15, g15, None()},
    {"鳥の置物を置く", e16, g16, None()},
    {"足跡・回転", e17, None(), r17},
    {"隠れた鉱石", e18, g18, None()},
    {"宝石⑤", e19, g19, r19},
    {"宝石②加熱", e20, g20, None()},
    {"宝石の設置", e21, g21, r21},
    {"最後のカギ使用", e22, g22, r22},
    {"最後の扉の謎", e23, None(), r23},
    {"宝石の置き換え", e24, None(), None()},
    {"全クリア", e25, g25, r25},
};

void Give(GameState& gs, int item) {
  gs.itemInfo[static_cast<std::size_t>(item)] = Const::ItemInfo::GET_ITEM;
  auto& slots = gs.itemTBL;
  // An item already in the bar keeps its place, so giving it twice never fills two slots.
  if (std::find(slots.begin(), slots.end(), item) != slots.end()) return;
  // Closes gaps while keeping the order. From an empty bar, row 5 leaves JEWEL_1 in slot 1 after
  // removing ISU from slot 0; row 6 then moves it to slot 0 and puts JEWEL_2 in slot 1.
  auto end = std::stable_partition(slots.begin(), slots.end(),
                                   [](int v) { return v != Const::kEmptySlot; });
  std::fill(end, slots.end(), Const::kEmptySlot);
  // With a full bar the item counts as owned but gets no slot.
  if (end != slots.end()) *end = item;
}

// An item that sits in no slot just changes state. An emptied slot stays a gap until Give next
// compacts the bar.
void Remove(GameState& gs, int item) {
  gs.itemInfo[static_cast<std::size_t>(item)] = Const::ItemInfo::DELETE_ITEM;
  for (int& slot : gs.itemTBL)
    if (slot == item) slot = Const::kEmptySlot;
}

}  // namespace

std::span<const StageStep> StageSteps() {
  return kStages;
}

void ApplyStages(GameState& gs, int stage) {
  // Zero or less applies nothing; 32 is cut to 25.
  const int last = std::clamp(stage, 0, kStageCount);
  // The record is not cleared first, so a caller that wants exactly the state of a stage must
  // start from a reset one.
  for (int i = 0; i < last; ++i) {
    const StageStep& step = kStages[i];
    for (int e : step.events) gs.eventInfo[static_cast<std::size_t>(e)] = true;
    for (int item : step.given) Give(gs, item);
    for (int item : step.removed) Remove(gs, item);
  }
}

}  // namespace game
