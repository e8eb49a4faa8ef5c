/*
 * Checks the tree of numbers behind an actor's stats, from single nodes up to the full sheet. A
 * `Parameter` is either a leaf with its own value or a formula over its children, and a change in
 * a child travels up as a notification. `Parameters` wires such nodes into named stats,
 * `ParameterSelector` finds one by name, and `ParameterModify` adds a leaf to it and takes it away
 * again. `Leaf`, `Formula` and `Sheet` build the pieces by hand, so most tests need no content.
 * Mistakes are logged rather than thrown in several cases, and `TakeErrors` collects them.
 */
#include "game/Parameters/Parameters.h"

#include "game/Parameters/ParameterModify.h"
#include "tests/support/EngineTest.h"

namespace Quorvane2 {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ParametersTest : public EngineTest {
protected:
    using enum Parameter::ParameterType;
    using enum Parameter::ValueType;

    static Ref<Parameter> Leaf(float value, Parameter::ValueType rounding = Float) {
        return New<Parameter>("leaf", value, Single, rounding);
    }

    static Ref<Parameter> Formula(Parameter::ParameterType type, const std::vector<float>& values,
                                  Parameter::ValueType rounding = Float) {
        std::vector<Ref<Parameter>> children;
        children.reserve(values.size());
        for (const float value : values) children.push_back(Leaf(value));
        // The 99 is a decoy for the formula's own value. It must never show: `Formula(Sum, {})`
        // has to give 0.
        return New<Parameter>("formula", 99, type, rounding, children);
    }

    static Ref<Parameters> Sheet() {
        const auto sheet = New<Parameters>();
        // The 100 is the base health, which `FinalMaxHp` shows as long as no bonus is added.
        sheet->Initialize(100);
        return sheet;
    }
};

TEST_F(ParametersTest, FormulasEvaluateTheirChildren) {
    EXPECT_EQ(Formula(Sum, {})->Value(), 0);
    EXPECT_EQ(Formula(Mult, {})->Value(), 1);
    EXPECT_EQ(Formula(Mult, {2, 3, 0.5f})->Value(), 3);
    // Division reads the first two children alone: 9 / 2 = 4.5, and the 100 is ignored.
    EXPECT_EQ(Formula(Div, {9, 2, 100})->Value(), 4.5f);
    // The factors after the first are summed before they multiply: 10 × (1 + 0.2 + 0.3) = 15.
    // Multiplying them one by one would give 15.6, which rounds to 16.
    EXPECT_EQ(Formula(MultAdaptive, {10, 0.2f, 0.3f}, Round)->Value(), 15);
    EXPECT_EQ(Formula(MultAdaptive, {10})->Value(), 10);
    // Dividing by zero does not throw. The infinity of 1 / 0 rounds to the lowest 32-bit integer,
    // and the NaN of 0 / 0 rounds to 0.
    EXPECT_EQ(Formula(Div, {1, 0}, Round)->Value(), -2147483648.0f);
    EXPECT_EQ(Formula(Div, {0, 0}, Round)->Value(), 0);
    // `Value()` is not called here, so the formula is evaluated while it is built, and a missing
    // divisor already throws from the constructor.
    EXPECT_THROW(Formula(Div, {1}), std::out_of_range);
}

TEST_F(ParametersTest, ValuesAreRoundedAsTheirNodeSays) {
    // Halves round to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. A value above the
    // integer range, such as 3e9, stops at the largest 32-bit integer, which as a float reads
    // 2147483648.
    const std::tuple<Parameter::ValueType, float, float> cases[] = {
        {Round, 2.5f, 2}, {Round, 3.5f, 4},    {Round, -2.5f, -2}, {Round, 3e9f, 2147483648.0f},
        {Ceil, 1.01f, 2}, {Floor, -1.01f, -2}, {Float, 2.5f, 2.5f}};
    for (const auto& [rounding, given, held] : cases) {
        const Ref<Parameter> leaf = Leaf(0, rounding);
        leaf->ChangeValue(given);
        EXPECT_EQ(leaf->Value(), held) << given;
    }
    // Exactly one half still counts as false.
    EXPECT_FALSE(Leaf(0.5f)->BoolValue());
    EXPECT_TRUE(Leaf(0.51f)->BoolValue());
}

TEST_F(ParametersTest, AChildCountsAndNotifiesOnceForEachTimeItWasAdded) {
    const Ref<Parameter> total = Formula(Sum, {});
    const Ref<Parameter> child = Leaf(1);
    std::vector<std::pair<float, float>> changes;
    total->OnChangedEvent.Add(total.Get(), [&](float from, float to) { changes.emplace_back(from, to); });

    total->RemoveParameter(*child);
    total->AddParameter(*child);
    total->AddParameter(*child);
    child->ChangeValue(5);
    total->RemoveParameter(*child);
    child->ChangeValue(7);
    // Removing a stranger raises nothing. The two additions give 0 to 1 and 1 to 2. The change to
    // 5 arrives once for each addition, but the first notice already counts both, hence 2 to 10
    // and then 10 to 10. After one removal a single link is left, so 7 is reported once.
    EXPECT_EQ(changes, (decltype(changes){{0, 1}, {1, 2}, {2, 10}, {10, 10}, {10, 5}, {5, 7}}));
}

TEST_F(ParametersTest, TheWrongKindOfChangeIsLoggedAndIgnored) {
    const Ref<Parameter> total = Formula(Sum, {3});
    const Ref<Parameter> leaf = Leaf(4);
    total->ChangeValue(8);
    leaf->AddParameter(*Leaf(1));
    EXPECT_EQ(total->Value(), 3);
    EXPECT_THAT(leaf->ChildParameters(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot modify value of formula parameter",
                                          "Cannot modify child parameter of single parameter"));
}

TEST_F(ParametersTest, TheSheetDerivesHealthAndDamage) {
    const Ref<Parameters> sheet = Sheet();
    EXPECT_EQ(sheet->FinalMaxHp->Value(), 100);
    EXPECT_EQ(sheet->EvadeCap->Value(), 0.6f);
    EXPECT_EQ(sheet->CriticalChanceCap->Value(), 1);
    EXPECT_EQ(sheet->CriticalDamageBonus->Value(), 0.5f);

    const std::pair<const char*, float> bonuses[] = {{"MaxHpFlat", 20},       {"EquipmentMaxHpFlatBonus", 0.5f},
                                                     {"MaxHpBonus", 0.1f},    {"MaxHpBonusMult", 1},
                                                     {"WeaponDamageFlat", 5}, {"WeaponDamageBonus", 0.25f},
                                                     {"DamageBonus", 0.25f},  {"CriticalChanceBonus", 0.3f}};
    // The `Ref` to each leaf ends with its statement, so afterwards the stat's own hold has to
    // keep the leaf alive.
    for (const auto& [name, value] : bonuses) sheet->Find(name)->AddParameter(*Leaf(value));
    // The numbers combine as (100 + 20 × 1.5) × (1 + 0.1 × 2) = 130 × 1.2 = 156: the equipment
    // bonus scales the flat part, and the multiplier scales the percentage.
    EXPECT_EQ(sheet->FinalMaxHp->Value(), 156);
    EXPECT_EQ(sheet->FinalWeaponDamage->Value(), 8);
    EXPECT_EQ(sheet->WeaponCriticalChance->Value(), 0.3f);
}

TEST_F(ParametersTest, EveryStatIsFoundByAUniqueName) {
    const Ref<Parameters> sheet = Sheet();
    // The count is pinned, so adding or removing a stat means changing it here. Two stats with one
    // name would fail the loop below, since `Find` could return only one of them.
    EXPECT_THAT(sheet->All(), SizeIs(136));
    for (const auto& stat : sheet->All()) EXPECT_EQ(stat, sheet->Find(stat->Name()));
    // An empty name gives null without a log entry; the single error below belongs to the unknown
    // name.
    EXPECT_EQ(sheet->Find(""), nullptr);
    EXPECT_EQ(sheet->Find("EquipmentMaxHpFlat"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("Parameter EquipmentMaxHpFlat is not found"));
}

TEST_F(ParametersTest, ASelectorFollowsANewSheetAndNeverCachesAMiss) {
    const ParameterSelector evade("Evade");
    Ref<Parameters> sheet = Sheet();
    EXPECT_EQ(sheet->Evade, evade.Find(sheet.Get()));
    sheet->Evade->AddParameter(*Leaf(0.25f));
    EXPECT_EQ(evade.ValueIn(sheet.Get()), 0.25f);

    // The first sheet is let go and a frame passes before the next is made. The new one may even
    // get the old address, so a selector that trusted a remembered stat could return one of a dead
    // sheet.
    sheet = nullptr;
    Step();
    sheet = Sheet();
    EXPECT_EQ(sheet->Evade, evade.Find(sheet.Get()));
    EXPECT_EQ(evade.Find(nullptr), nullptr);

    const ParameterSelector unknown("Luck");
    // A miss is worth 0 and is looked up afresh each time, which is why two reads log two errors.
    EXPECT_EQ(unknown.ValueIn(sheet.Get()) + unknown.ValueIn(sheet.Get()), 0);
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(ParametersTest, TheContentCheckRejectsASelectorThatNamesNoStat) {
    Load(
        "charm:\n"
        "  type: ParameterModifyPassive\n"
        "  parameterModifies:\n"
        "    - {targetParameter: Evade}\n"
        "    - {targetParameter: Evasion}\n");
    // The 5 is the line of the bad entry within the loaded text, so lines added above it change
    // the message.
    EXPECT_THAT(Mistakes(), ElementsAre("test.yaml:5: there is no parameter 'Evasion'"));
}

TEST_F(ParametersTest, AModifierComesAndGoesAndDescribesItself) {
    Load(R"(
rounded:
  type: ParameterModify
  targetParameter: MaxHpBonus
  parameterName: reckless_melee_damage
  valueType: Round
  formattedValue: {baseValue: -2.5, isAbs: true, offset: 1, valueDescFormat: "{0}", descFormat: stat_MaxHpBonus}
raised:
  base: rounded
  valueType: Ceil
  formattedValue: {baseValue: 2.5, offset: 0, descFormat: untranslated}
)");
    const Ref<Parameters> sheet = Sheet();
    const Ref<ParameterModify> raised = Get<ParameterModify>("raised").CreateCopy();
    raised->Apply(sheet.Get());
    // Ceil turns 2.5 into 3, and 100 × (1 + 3) = 400.
    EXPECT_EQ(sheet->FinalMaxHp->Value(), 400);
    // Part of the parameter name is enough here: the modifier is called `reckless_melee_damage`.
    EXPECT_TRUE(sheet->IsAttachParameter("reckless"));
    raised->UnApply(sheet.Get());
    // Taking it off a second time must change nothing.
    raised->UnApply(sheet.Get());
    EXPECT_EQ(sheet->FinalMaxHp->Value(), 100);
    EXPECT_FALSE(sheet->IsAttachParameter("reckless"));

    // The text keeps the plain 2.5 although the applied value is 3. A description key without a
    // translation gives an empty string.
    EXPECT_EQ(raised->GetValueDesc(), "2.5");
    EXPECT_EQ(raised->GetDesc(), "");
    EXPECT_EQ(Get<ParameterModify>("rounded").GetDesc(), "3 health");

    const auto learned = New<ClassSkillParameterModify>();
    learned->SetValueParam(3);
    EXPECT_EQ(learned->GetValue(), 3);
    // A value set through `SetValueParam` is not carried into a copy.
    EXPECT_EQ(learned->CreateCopy()->GetValue(), 0);
}

} // namespace
} // namespace Quorvane2
