/*
 * Checks how a save becomes text for the cloud and back, and how the lineage kept inside a save
 * tells whether one save grew out of another. Packing goes from the store's own format through
 * gzip to Base64, and unpacking reverses it, so bad input can fail at each stage. The other tests
 * cover display names, the country table and title data, where bad input mostly leads to a
 * fallback value and a logged error. TakeErrors() hands over the errors logged so far, so every
 * case is judged by its own.
 */
#include <gmock/gmock.h>

#include "engine/Network/Encodings.h"
#include "framework/DataStorage/DataStorage.h"
#include "framework/DataStorage/Format/SaveFormat.h"
#include "framework/backend/PlayFabHelper.h"
#include "framework/backend/SaveLineage.h"
#include "tests/support/EngineTest.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class CloudSaveTest : public Testing::EngineTest {
protected:
    // Builds a new save on each call, so a test may change its copy. It mixes a 64-bit number, an
    // int and text outside ASCII, since each has to survive the round trip.
    static Ref<PersistentData> ASave() {
        Ref<PersistentData> save = New<PersistentData>();
        save->Set("player_id", std::string("A1B2"));
        save->Set("save_time", std::int64_t{41});
        save->Set("gold", 1250);
        save->Set("name", std::string("Ann ☀"));
        return save;
    }
};

TEST_F(CloudSaveTest, ATextDecodesToTheSameSaveAndIsTheStoresOwnFileGzipped) {
    const std::optional<std::string> text = PlayFabHelper::SerializeCloudSave(*ASave());
    ASSERT_TRUE(text);
    // The text must be a single line, so the Base64 may not be wrapped.
    EXPECT_EQ(text->find_first_of("\n\r"), std::string::npos);

    const Ref<PersistentData> decoded = PlayFabHelper::DeserializeCloudSave(*text);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Get<std::string>("player_id"), "A1B2");
    EXPECT_EQ(decoded->Get<std::int64_t>("save_time"), 41);
    EXPECT_EQ(decoded->Get<int>("gold"), 1250);
    EXPECT_EQ(decoded->Get<std::string>("name"), "Ann ☀");

    const std::string packed = *Base64::Decode(*text);
    ASSERT_GE(packed.size(), 2u);
    // Every gzip stream begins with the bytes 1F 8B.
    EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1F);
    EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8B);
    // Once unpacked, the bytes are written as a file that DataStorage opens as its own, which
    // proves that both use one format. The second argument caps the unpacked size at 1 MiB.
    Disk().Write(DataFolder() / "copy.dat", *Gzip::Decompress(packed, 1 << 20));
    const DataStorage store("copy.dat");
    EXPECT_EQ(store.Get<int>("gold"), 1250);
}

TEST_F(CloudSaveTest, AnythingButASaveDecodesToNoneWithOneLine) {
    const std::string save = SaveFormat::Serialize(*ASave());
    const std::string packed = Gzip::Compress(save);
    // Each case gets one stage further before it fails: Base64, gzip, the end of the stream, the
    // graph, the end of the graph. The last is one byte over the limit but packs very small, so
    // its size shows only while unpacking.
    const std::pair<const char*, std::string> cases[] = {
        {"not Base64", "**not base64**"},
        {"not gzip", Base64::Encode("plain bytes, not packed")},
        {"cut short", Base64::Encode(packed.substr(0, packed.size() / 2))},
        {"not a graph", Base64::Encode(Gzip::Compress("garbage that no reader takes"))},
        {"a graph cut short", Base64::Encode(Gzip::Compress(save.substr(0, save.size() - 7)))},
        {"unpacks far too large", Base64::Encode(Gzip::Compress(std::string(SaveFormat::LargestSave + 1, 'x')))},
    };
    for (const auto& [what, text] : cases) {
        EXPECT_FALSE(PlayFabHelper::DeserializeCloudSave(text)) << what;
        const std::vector<std::string> errors = TakeErrors();
        // Exactly one line per failure: a stage that fails must stop the ones after it from
        // logging too.
        ASSERT_THAT(errors, SizeIs(1)) << what;
        EXPECT_THAT(errors[0], HasSubstr("[GetCloudSave] Failed to serialize, error: ")) << what;
    }
}

TEST_F(CloudSaveTest, ASaveDescendsFromTheLastUploadsOfItsProgressAndFromNothingElse) {
    const Ref<PersistentData> save = ASave();
    std::vector<Ref<PersistentData>> uploaded;
    for (int gold = 0; gold < 50; ++gold) {
        save->Set("gold", gold);
        save->Set("save_time", std::int64_t{gold});
        SaveLineage::RecordUpload(*save);
        SaveLineage::RecordUpload(*save); // the same progress again adds nothing
        // Copied after recording, so every copy carries the lineage up to and including itself.
        uploaded.push_back(PlayFabHelper::CopyOfSave(*save));
    }
    // Of the 50 different uploads, 0 and 1 have been dropped and 2 to 49 remain, which makes 48.
    EXPECT_THAT(save->Get<std::vector<std::string>>(std::string(SaveLineage::Key)), SizeIs(SaveLineage::Kept));
    EXPECT_FALSE(SaveLineage::HoldsProgressOf(*save, *uploaded[1])) << "the oldest are let go";
    EXPECT_TRUE(SaveLineage::HoldsProgressOf(*save, *uploaded[2]));
    EXPECT_TRUE(SaveLineage::HoldsProgressOf(*save, *uploaded[48])) << "whatever its stamps and lineage say";

    // A branch: it shares upload 10 with the save but then gained something the save never had, so
    // taking the save instead would lose the gems.
    const Ref<PersistentData> apart = PlayFabHelper::CopyOfSave(*uploaded[10]);
    apart->Set("gems", 3);
    EXPECT_FALSE(SaveLineage::HoldsProgressOf(*save, *apart));
    EXPECT_FALSE(SaveLineage::HoldsProgressOf(*uploaded[10], *save)) << "an ancestor does not hold what came after";

    const Ref<PersistentData> foreign = PlayFabHelper::CopyOfSave(*save);
    foreign->Set(std::string(SaveLineage::Key), 7); // not a list: no lineage, as in a file from before lineages
    EXPECT_FALSE(SaveLineage::HoldsProgressOf(*foreign, *uploaded[20]));
    // Equal progress counts even without a lineage, and the lineage entry itself is not part of
    // the progress compared.
    EXPECT_TRUE(SaveLineage::HoldsProgressOf(*foreign, *save));
}

TEST_F(CloudSaveTest, ASaveLargerThanAnyIsNotUploaded) {
    Ref<PersistentData> save = ASave();
    // This one value already fills the whole limit, so the other entries push the save over it. It
    // would pack to very little, so the limit must apply to the unpacked size.
    save->Set("heap", std::string(SaveFormat::LargestSave, 'x'));
    EXPECT_FALSE(PlayFabHelper::SerializeCloudSave(*save));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[UpdateCloudSave] Failed to serialize, error: ")));
}

// The last part is the status, the one before it the country, and whatever is left is the name.
// That is why a name may itself contain a bar: Bob|Smith|GB|1 gives Bob|Smith.
TEST_F(CloudSaveTest, DisplayNamesAreReadFromTheirEnd) {
    struct Case {
        std::string raw;
        std::string name;
        ECountryCode country;
        PlayerStatus status;
        bool complete;
    };
    // A missing country becomes AD, and a numeric one is an index into the codes, so 55 is DJ. An
    // empty name takes the fallback. A lone part that is a number counts as the status, and any
    // lone part is reported as incomplete.
    const Case cases[] = {
        {"Bob|US|0", "Bob", ECountryCode::US, PlayerStatus::Normal, true},
        {"Bob|Smith|GB|1", "Bob|Smith", ECountryCode::GB, PlayerStatus::Deactivate, true},
        {"Bob|0", "Bob", ECountryCode::AD, PlayerStatus::Normal, true},
        {"Ann|UKN|-1", "Ann", ECountryCode::UKN, PlayerStatus::Unknown, true},
        {"Bob|55|0", "Bob", ECountryCode::DJ, PlayerStatus::Normal, true},
        {"Bob", "Bob", ECountryCode::AD, PlayerStatus::Normal, false},
        {"", "fallback", ECountryCode::AD, PlayerStatus::Normal, false},
        {"|DE|0", "fallback", ECountryCode::DE, PlayerStatus::Normal, true},
        {"7", "fallback", ECountryCode::UKN, static_cast<PlayerStatus>(7), false},
    };
    for (const Case& each : cases) {
        PlayFabHelper::NameParts parts;
        EXPECT_EQ(PlayFabHelper::ExtractDataFromName(each.raw, "fallback", parts), each.complete) << each.raw;
        EXPECT_EQ(parts.displayName, each.name) << each.raw;
        EXPECT_EQ(parts.countryCode, each.country) << each.raw;
        EXPECT_EQ(parts.status, each.status) << each.raw;
        // Which cases log an error is not checked here, so the lines are dropped.
        TakeErrors();
    }
}

TEST_F(CloudSaveTest, NamesAreShortenedAndReplacedByUtf16Units) {
    // A name needs 3 to 16 UTF-16 units. An accented letter is one unit although it takes two
    // bytes, and the emoji is two units that must stay together: after 15 letters it would fill
    // units 16 and 17, so it is dropped whole.
    const std::pair<std::string, std::string> cases[] = {
        {"", "PLAYER1"},
        {"Al", "PLAYER1"},
        {"Ann", "Ann"},
        {"Twenty characters!!!", "Twenty character"},
        {"{Hero} & <co>", "{Hero} & <co>"},
        {"ééééééééééééééééé", "éééééééééééééééé"},
        {"abcdefghijklmno😀x", "abcdefghijklmno"}, // the sixteenth unit would split the emoji
        {"😀", "😀"},                              // two units, too short
    };
    for (const auto& [given, expected] : cases) {
        // The last row lists the emoji itself as expected; this turns that into the fallback.
        EXPECT_EQ(PlayFabHelper::CorrectDisplayName(given, "PLAYER1"), expected == "😀" ? "PLAYER1" : expected)
            << given;
    }
    EXPECT_TRUE(PlayFabHelper::VerifyDisplayName("Ann"));
    EXPECT_FALSE(PlayFabHelper::VerifyDisplayName("Al"));
    // 17 units: verifying only answers yes or no, where correcting would shorten the name.
    EXPECT_FALSE(PlayFabHelper::VerifyDisplayName("seventeen letters"));
}

TEST_F(CloudSaveTest, TheCountryTableIsFoundByCodeNameOrNumber) {
    const CountryCode& table = Get<CountryCode>("services/countries");
    ASSERT_EQ(table.Entries().size(), 243u);
    EXPECT_EQ(table.Get(ECountryCode::DE)->code, ECountryCode::DE);
    EXPECT_EQ(table.Get("FR")->code, ECountryCode::FR);
    EXPECT_EQ(table.Get("0")->code, ECountryCode::AD);
    // Numbers outside the table still give an entry: too high gives the unknown country, negative
    // the first one.
    EXPECT_EQ(table.Get("999")->code, ECountryCode::UKN);
    EXPECT_EQ(table.Get("-5")->code, ECountryCode::AD);
    // Codes are matched with their case, and text that is neither a code, a name nor a number
    // gives null, not the unknown country. Callers have to check for it.
    EXPECT_EQ(table.Get("fr"), nullptr);
    EXPECT_EQ(table.Get("Narnia"), nullptr);
    EXPECT_EQ(table.Unknown()->code, ECountryCode::UKN);
}

TEST_F(CloudSaveTest, ACountryTableOutOfOrderIsAMistake) {
    Load(R"(
countries: {type: CountryCode, countryCodeData: [{code: AD}, {code: AF}, {code: AE}]}
)");
    // AE belongs at index 1. Only the first entry out of place is reported, though AE at index 2
    // is misplaced as well.
    EXPECT_THAT(Mistakes(), ElementsAre(HasSubstr("countryCodeData/1 is AF, out of the order of the codes")));
}

TEST_F(CloudSaveTest, TitleDataReadersGiveTheDefaultForWhatDoesNotConvert) {
    const std::map<std::string, std::string> data{
        {"level", "12"}, {"on", "true"}, {"list", R"(["a", "b"])"}, {"bad", "twelve"}};
    EXPECT_EQ(PlayFabHelper::ExtractData<int>(data, "level"), 12);
    EXPECT_TRUE(PlayFabHelper::ExtractData<bool>(data, "on"));
    EXPECT_THAT(PlayFabHelper::ExtractJsonData<std::vector<std::string>>(data, "list"), ElementsAre("a", "b"));
    // Text that does not convert and a key that is missing both give 0, just like a real 0; only
    // the log tells them apart.
    EXPECT_EQ(PlayFabHelper::ExtractData<int>(data, "bad"), 0);
    EXPECT_EQ(PlayFabHelper::ExtractData<int>(data, "missing"), 0);
    EXPECT_EQ(PlayFabHelper::ExtractJsonData<std::int64_t>("{not json"), 0);
    // Three errors in call order, so the successful reads above logged nothing.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("key: bad"), HasSubstr("key missing is not exist"),
                                          HasSubstr("[ExtractData] Failed to extract, error: ")));
}

} // namespace
} // namespace Velmora
