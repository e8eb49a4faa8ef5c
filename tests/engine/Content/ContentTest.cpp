/*
 * Loads YAML text into typed assets and scene objects and checks the result, from field values and
 * inheritance to copies, callbacks, lazy references and the wording of mistakes. The small types
 * at the top register their fields and methods, and the loader matches the keys in the text
 * against those names. The fixture loads one sound sample for the tests; several replace it with
 * text of their own under the same file name, test.yaml, and compare the list of mistakes. The
 * tests that build a Runtime themselves first quit the engine of the fixture.
 */
#include "engine/Content/ContentSource.h"
#include "engine/Reflection/Callbacks.h"
#include "engine/Reflection/Describe.h"
#include "engine/Reflection/ObjectCopier.h"
#include "engine/Scene/Behaviour.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;
using Engine::Ref;

enum class Metal { Tin = 1, Iron = 2, Gold = 4 };
// As flags, the values combine by their bits, so a list of Iron and Gold reads as 2 + 4 = 6.
ENGINE_ENUM(Metal, Tin, Iron, Gold).Flags();

struct Notch {
    int depth = 1;
    std::string label;
};
// With the shorthand, a bare value stands for the depth: 3 means the same as {depth: 3}. The label
// has to name a known term, or a mistake is reported.
ENGINE_TYPE(Notch) {
    FIELD(depth);
    FIELD(label).Term();
    type.Shorthand("depth");
}

struct Rune : Object {
    int power = 0;
};
ENGINE_TYPE(Rune, Object) {
    FIELD(power);
}

struct FireRune : Rune {};
ENGINE_TYPE(FireRune, Rune) {}

// Has a field for each kind of value that the loader must read. The bounds on luck and teeth are
// declared at registration, the rule for weight in Validate.
struct DoorKey : Asset {
    void Validate(Validation& check) const override {
        check.Require(weight >= 0, "weight", "must not be negative");
        // A claimed id may be used once among all assets, and a second claim is reported with the
        // place of the first. An empty id is not claimed, so many keys can do without one.
        if (!saveId.empty()) check.Claim("save id", saveId, "saveId");
    }

    std::string saveId;
    float weight = 1;
    Metal metal = Metal::Tin;
    Color tint;
    ClassName opens;
    std::vector<Notch> notches;
    std::vector<Ref<Rune>> runes;
    std::map<Metal, Vec3> sizes;
    // A Ref is resolved along with its owner, so two keys may point at each other; the AssetRef
    // below it stays unloaded until someone asks.
    Ref<DoorKey> twin;
    AssetRef<DoorKey> spare;
    float luck = 0;
    std::vector<int> teeth;
    // Deliberately not registered below: content cannot set it, and a copy starts again from 0.
    int uses = 0;
};
ENGINE_TYPE(DoorKey, Asset) {
    FIELD(saveId);
    FIELD(weight);
    FIELD(metal);
    FIELD(tint);
    FIELD(opens);
    FIELD(notches);
    FIELD(runes);
    FIELD(sizes);
    FIELD(twin);
    FIELD(spare);
    FIELD(luck).Within(0, 1);
    // The bound holds for each number in the list, so [3, -2] is reported for its -2 and [0, 2]
    // passes.
    FIELD(teeth).AtLeast(0);
}

// Notes in heard which overload of Ring was called and with what, so the order and the arguments
// of callbacks can be read from one string.
struct Latch : Behaviour {
    void Ring() { heard += "plain "; }
    void Ring(int times) { heard += std::to_string(times) + " "; }
    void Follow(Latch& other) { next = other; }

    Ref<DoorKey> key;
    Ref<Latch> next;
    int turns = 0;
    Callbacks<int> onTurned;
    Callbacks<> onOpened;
    std::string heard;
};
ENGINE_TYPE(Latch, Behaviour) {
    FIELD(key);
    FIELD(next);
    FIELD(turns);
    FIELD(onTurned);
    FIELD(onOpened);
    // Ring has two overloads, so each is registered with its parameter type; Follow has one form
    // and needs none. An event without a payload finds the plain Ring, one that carries an int
    // finds the other.
    METHOD(Ring, void);
    METHOD(Ring, int);
    METHOD(Follow);
}

struct LockedLatch : Latch {
    Ref<DoorKey> master;
};
ENGINE_TYPE(LockedLatch, Latch) {
    FIELD(master).Required();
}

// The sample must load without a mistake. The keys small and large refer to each other, ~ in a
// list stands for a default record or an empty reference, and ~Bolt finds a descendant by name.
// The door takes turns as a parameter with a default of 1. The hall repeats the door with $index
// as that parameter, and derives the Vault from it, which changes a nested child and removes
// another.
const std::string SoundContent = R"(
gold: {type: Swatch, color: "#ff8000"}
plain: {type: DoorKey, abstract: true, weight: 2, sizes: {Tin: 1}, notches: [9]}
small:
  base: plain
  metal: [Iron, Gold]
  tint: gold
  opens: Latch
  notches: [3, {depth: 4}, ~]
  runes: [{power: 1}, ~, {type: FireRune, power: 2}]
  sizes: {Gold: [1, 2, 3]}
  twin: large
  spare: large
  luck: 1
  teeth: [0, 2]
large: {base: plain, twin: small}
door:
  with: {turns: 1}
  Latch:
    key: small
    next: ~Bolt
    turns: $turns
    onTurned: [Latch.Ring, {on: ~Bolt, call: Ring, arg: 7}]
    onOpened: [Latch.Ring, {on: ./Frame, call: SetActive, arg: false}, {on: ~Bolt, call: Follow, arg: ~Bolt}]
  children:
    Frame: {position: [0, 1, 0], children: {Bolt: {Latch: {next: ../..}}}}
    Sign: {}
hall:
  children:
    Door: {base: door, repeat: 2, with: {turns: $index}}
    Vault:
      base: door
      LockedLatch: {master: {base: large, weight: 5}}
      children: {Frame/Bolt: {Latch: {turns: 3}}, Sign: remove}
)";

class ContentTest : public EngineTest {
protected:
    ContentTest() { Load(SoundContent); }
};

TEST_F(ContentTest, EveryKindOfValueIsReadAndInherited) {
    EXPECT_THAT(Mistakes(), IsEmpty());
    const DoorKey& key = Get<DoorKey>("small");
    EXPECT_EQ(key.weight, 2);
    EXPECT_EQ(static_cast<int>(key.metal), 6);
    EXPECT_EQ(key.tint.ToHex(), "FF8000FF");
    EXPECT_EQ(key.opens, ClassName::Of<Latch>());
    // A list replaces the one in the base, so the 9 of plain is gone, and the last notch has the
    // default depth of 1. The map of sizes is merged instead: Tin comes from plain, Gold from
    // small.
    EXPECT_THAT(key.notches, ElementsAre(Field(&Notch::depth, 3), Field(&Notch::depth, 4), Field(&Notch::depth, 1)));
    EXPECT_THAT(key.sizes, ElementsAre(Pair(Metal::Tin, Vec3(1)), Pair(Metal::Gold, Vec3(1, 2, 3))));
    EXPECT_FALSE(key.runes.at(1));
    EXPECT_TRUE(key.runes.at(2).As<FireRune>());
    EXPECT_EQ(key.twin->twin, &key);
}

TEST_F(ContentTest, APlainRecordInheritsFromItsBase) {
    // The depth of cut comes from its parameter: 2 by default, 5 where the user passes another
    // value. The third notch sets the field itself, and 7 wins over the parameter.
    Load(R"(
cut: {abstract: true, with: {deep: 2}, depth: $deep}
key: {type: DoorKey, notches: [{base: cut}, {base: cut, with: {deep: 5}}, {base: cut, depth: 7}]}
)");
    EXPECT_THAT(Get<DoorKey>("key").notches,
                ElementsAre(testing::Field(&Notch::depth, 2), testing::Field(&Notch::depth, 5),
                            testing::Field(&Notch::depth, 7)));
}

// Bases are worked out again for each load, and give the same to an entry loaded long after another.
TEST_F(ContentTest, EntriesLoadedOneAfterAnotherInheritTheSameBases) {
    Load(R"(
plain: {type: DoorKey, abstract: true, weight: 9}
heavy: {base: plain, abstract: true, with: {deep: 6}, notches: [$deep]}
first: {base: heavy}
second: {base: heavy, with: {deep: 8}}
)");
    // The entry first is asked for again after second, so the 8 passed there must not leak into
    // the default of 6.
    for (const auto& [name, depth] : {std::pair("first", 6), std::pair("second", 8), std::pair("first", 6)}) {
        const DoorKey& key = Get<DoorKey>(name);
        EXPECT_EQ(key.weight, 9) << name;
        EXPECT_THAT(key.notches, ElementsAre(testing::Field(&Notch::depth, depth))) << name;
    }
}

TEST_F(ContentTest, ACopyHasItsOwnRecordsSharesAssetsAndStartsFresh) {
    DoorKey& key = Get<DoorKey>("small");
    key.uses = 5;
    // The registered fields are copied. The twin is an asset and stays shared, while the runes are
    // plain objects and are cloned with their actual type, so the third is a FireRune of its own.
    const Ref<DoorKey> copy = Clone(key);
    Step();
    EXPECT_EQ(copy->uses, 0);
    EXPECT_EQ(copy->Name(), "small");
    EXPECT_EQ(copy->twin, key.twin);
    EXPECT_NE(copy->runes[2], key.runes[2]);
    EXPECT_EQ(copy->runes[2].As<FireRune>()->power, 2);
    EXPECT_EQ(copy->sizes, key.sizes);
}

TEST_F(ContentTest, TemplatesNestRepeatAndOverride) {
    const Transform& hall = Spawn("hall").GetTransform();
    const auto latch = [&](std::string_view path) { return hall.Find(path)->GetComponent<Latch>(); };
    // Copies are named from 1 but $index counts from 0, so Door1 has 0 turns and Door2 has 1.
    EXPECT_EQ(latch("Door1")->turns, 0);
    EXPECT_EQ(latch("Door2")->turns, 1);
    // References inside a template must point into the same copy: Door2 leads to its own Bolt and
    // back, not to that of Door1 or of the template.
    EXPECT_EQ(latch("Door2")->next, latch("Door2/Frame/Bolt"));
    EXPECT_EQ(latch("Door2/Frame/Bolt")->next, latch("Door2"));
    EXPECT_THAT(latch("Door2")->next->GetTransform().Position(), IsNear(Axis::Up));

    // LockedLatch derives from Latch, so it takes the place of the inherited Latch instead of
    // joining it, and keeps that one's key.
    EXPECT_EQ(hall.Find("Vault")->GetComponents<Latch>().size(), 1u);
    EXPECT_EQ(latch("Vault")->key, &Get<DoorKey>("small"));
    EXPECT_EQ(hall.Find("Vault")->GetComponent<LockedLatch>()->master->weight, 5);
    EXPECT_EQ(latch("Vault/Frame/Bolt")->turns, 3);
    EXPECT_EQ(hall.Find("Vault/Sign"), nullptr);
}

TEST_F(ContentTest, CallbacksReachTheCopiesWithThePayloadOrTheirOwnArgument) {
    Latch& door = Spawn<Latch>("door");
    door.onTurned.Invoke(2);
    door.onOpened.Invoke();
    // The "2 " comes from the payload of onTurned, "plain " from onOpened, which carries nothing.
    // The Bolt hears its own argument, 7, in place of the payload.
    EXPECT_EQ(door.heard, "2 plain ");
    EXPECT_EQ(door.next->heard, "7 ");
    // Follow is called after SetActive has switched off the Frame above the Bolt, so a callback
    // also reaches an object that is inactive.
    EXPECT_EQ(door.next->next, door.next);
    EXPECT_FALSE(door.next->IsActiveAndEnabled());
    EXPECT_EQ(Get<Latch>("door").heard, "");

    door.next->GetSceneObject().Destroy();
    Step();
    // The Bolt is still listed as a target but is gone, and the event has to pass over it.
    EXPECT_NO_THROW(door.onTurned.Invoke(1));
}

TEST_F(ContentTest, ALazyReferenceLoadsInALaterFrameUntilReleased) {
    const AssetRef<DoorKey> spare = Get<DoorKey>("small").spare;
    EXPECT_FALSE(spare.Operation().IsValid());
    const LoadHandle handle = spare.LoadAsync();
    // The load has been started but ends in a later frame, so until the Step there is nothing to
    // get.
    EXPECT_EQ(spare.Get(), nullptr);
    Step();
    // The reference was copied out of the key, yet the one inside the key sees the loaded asset
    // too: the load belongs to the address, not to one reference.
    EXPECT_EQ(Get<DoorKey>("small").spare.Get(), &Get<DoorKey>("large"));
    handle.Release();
    EXPECT_FALSE(spare.IsLoaded());
    EXPECT_EQ(spare.Load(), &Get<DoorKey>("large"));

    EXPECT_EQ(AssetRef<DoorKey>("nowhere").Load(), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot load 'nowhere'"));
}

TEST_F(ContentTest, EachMistakeIsReportedOnceAtItsLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{type: Dragon}", "unknown type 'Dragon'"},
        {"{Dragon: {}}", "unknown type 'Dragon'"},
        {"{type: DoorKey, wait: 1}", "DoorKey has no field 'wait'"},
        {"{type: DoorKey, weight: heavy}", "expected a number, found 'heavy'"},
        {"{type: DoorKey, weight: -1}", "weight must not be negative"},
        {"{type: DoorKey, luck: 1.5}", "luck must be from 0 to 1, not 1.5"},
        {"{type: DoorKey, luck: -0.1}", "luck must be from 0 to 1, not -0.1"},
        {"{type: DoorKey, teeth: [3, -2]}", "teeth must be 0 or more, not -2"},
        {"{type: DoorKey, weight: $w}", "unknown parameter '$w'"},
        {"{type: DoorKey, metal: Lead}", "Metal has no value 'Lead'"},
        {"{type: DoorKey, twin: nobody}", "unknown reference 'nobody'"},
        {"{type: DoorKey, twin: test/nobody}", "unknown reference 'test/nobody': test.yaml has no entry 'nobody'"},
        {"{type: DoorKey, twin: box}", "'box' is not, and has no, DoorKey"},
        {"{type: DoorKey, spare: box}", "'test/box' is not, and has no, DoorKey"},
        {"{type: DoorKey, notches: {label: NO_SUCH}}", "unknown term 'NO_SUCH'"},
        {"{type: DoorKey, saveId: taken}", "the save id 'taken' is also used at test.yaml:2"},
        {"{type: DoorKey, twin: {base: wrong}}", "this contains itself"},
        {"{base: wrong}", "'test/wrong' inherits from itself"},
        {"{children: {Self: {base: wrong}}}", "'test/wrong' inherits from itself"},
        {"{children: {No/Such: {}}}", "there is no child 'No' here"},
        {"{children: {Many: {repeat: 99999999}}}", "the template is too large"},
        {"{LockedLatch: {}}", "LockedLatch needs its 'master'"},
        {"{Latch: {next: ./Gone}}", "unknown reference './Gone': there is no such object"},
        {"{Latch: {onOpened: Latch.Sing}}", "neither 'wrong' nor a parent has method Latch.Sing"},
        {"{Latch: {onTurned: Latch.Follow}}",
         "Latch.Follow takes Latch, which this event does not carry: give it an 'arg'"},
        {"{layer: Cellar}", "unknown layer 'Cellar'"},
        {"{active: true, active: false}", "'active' is given twice"},
    };
    for (const auto& [entry, message] : cases) {
        Load("box: {}\nkey: {type: DoorKey, saveId: taken}\nwrong: " + entry + "\n");
        // Matches the whole list, so one slip may not cause a second message.
        EXPECT_THAT(Mistakes(), ElementsAre("test.yaml:3: " + message)) << entry;
    }
}

TEST_F(ContentTest, OnePassFindsAllMistakes) {
    Load("a: {type: DoorKey, weight: x,\n  metal: y}\nb: {base: a}\nc: {Latch: {turns: 1.5}}\n");
    EXPECT_THAT(Mistakes(),
                ElementsAre(StartsWith("test.yaml:1:"), StartsWith("test.yaml:2:"), StartsWith("test.yaml:4:")));
}

// What a parameter fills in, or leaves unknown, is mended where the base is used: that line is named, then the base's.
TEST_F(ContentTest, AMistakeThatAParameterMakesInABaseNamesTheLineThatUsedTheBase) {
    Load(R"(key: {abstract: true, type: DoorKey, weight: $heavy, notches: {label: "key_${name}"}}
icon: {abstract: true, type: Sprite, file: "icons/${shape}.svg"}
door: {abstract: true, Latch: {turns: $turns}, children: {Bolt: {Latch: {turns: $turns}}}}
cracked: {abstract: true, type: DoorKey, weight: cracked}
lucky: {abstract: true, type: DoorKey, luck: $luck}
)",
         "kit.yaml");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{base: kit/key, with: {heavyy: 2, name: x}}", "unknown parameter '$heavy', in the base at kit.yaml:1"},
        {"{base: kit/key, with: {heavy: 2, name: x}}", "unknown term 'key_x', in the base at kit.yaml:1"},
        {"{base: kit/icon, with: {shape: nowhere}}", "there is no file 'icons/nowhere.svg', in the base at kit.yaml:2"},
        {"{base: kit/door}", "unknown parameter '$turns', in the base at kit.yaml:3"},
        {"{base: kit/lucky, with: {luck: 2}}", "luck must be from 0 to 1, not 2"},
    };
    for (const auto& [entry, message] : cases) {
        Load("box: {}\nmine: " + entry + "\n");
        // One entry can make several mistakes: in the first case the misspelt heavyy leaves $heavy
        // unknown, and key_x is an unknown term besides. So the expected message just has to be
        // among them.
        EXPECT_THAT(Mistakes(), Contains("test.yaml:2: " + message)) << entry;
    }

    // A base that is wrong by itself is named once, at its own line, however many use it.
    Load("a: {base: kit/cracked}\nb: {base: kit/cracked}\n");
    EXPECT_THAT(Mistakes(), ElementsAre("kit.yaml:4: expected a number, found 'cracked'"));
}

TEST_F(ContentTest, ALongChainOfReferencesDoesNotExhaustTheStack) {
    std::string chain;
    // The modulo closes the chain into a ring: k4999 refers back to k0. A loader that called
    // itself for each link would go 5000 calls deep.
    for (int link = 0; link < 5000; ++link)
        chain += fmt::format("k{}: {{type: DoorKey, twin: k{}}}\n", link, (link + 1) % 5000);
    Load(chain);
    EXPECT_TRUE(Get<DoorKey>("k0").twin);
    EXPECT_EQ(Get<DoorKey>("k4999").twin, &Get<DoorKey>("k0"));
}

// A file that cannot be read is named once, at the line of the slip, with what YAML wants there.
TEST_F(ContentTest, AFileThatIsNotYamlIsNamedInADesignersWords) {
    // Each case below starts a Runtime of its own, so the engine of the fixture has to end first.
    Quit();
    const std::pair<std::string, std::string> cases[] = {
        {"key:\n  a: 1\n\tb: 2\n", "3: a tab in the indentation at line 3: YAML indents with spaces"},
        {"key: {a: 1,\n  b: Forged: cold}\n",
         "2: the '{' opened at line 1 is not closed with '}' before line 2, or lacks "
         "a ',' between two items"},
        {"key:\n  a: Forged: cold\n",
         "2: a ': ' within a text at line 2: put the text in quotes, or give the key a "
         "line of its own"},
        {"key:\n  a: 1\n b: 2\n",
         "3: line 3 is indented unlike the lines above it, from line 1: line up the keys of one "
         "map, and the '- ' items of one list"},
        {"key: {a: 1\nother: 2\n",
         "2: the '{' opened at line 1 is not closed with '}' before line 2, or lacks a ',' "
         "between two items"},
        {"key: \"open\nother: 2\n", "3: the quote opened at line 1 is never closed"},
        {"key: @home\n", "1: '@' cannot begin a value at line 1: put the text in quotes"},
    };
    for (const auto& [text, mistake] : cases) {
        const Runtime engine({.content = {ContentSource::FromText({{"test.yaml", text}})}});
        EXPECT_THAT(Content::Check(), testing::ElementsAre("test.yaml:" + mistake)) << text;
    }
}

TEST_F(ContentTest, DamagedContentNeverCrashesTheLoader) {
    Quit();
    // The fixed seed makes the 600 damaged texts the same in each run, so a failure can be
    // repeated.
    RandomSource random(7);
    const std::string noise = "{}[]:,~$&*#/.^'\"\n -0aZ\xff";
    std::size_t mistakes = 0;
    for (int attempt = 0; attempt < 600; ++attempt) {
        const std::string text = Damaged(SoundContent, random, attempt, noise);
        const Runtime engine({.content = {ContentSource::FromText({{"test.yaml", text}})}});
        mistakes += Content::Check("test").size();
        // Whatever still loads is also instantiated, as damage may pass the check and show up in
        // the copying. The hall itself may be lost, hence the test for null.
        if (const auto* hall = Content::Find<SceneObject>("test/hall")) Instantiate(*hall);
    }
    // Guards the test itself: if the damage hardly ever broke the text, the loop would prove
    // little.
    EXPECT_GT(mistakes, 300u);
}

} // namespace
