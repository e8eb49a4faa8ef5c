/*
 * Serializes a graph of records, reads it back and compares values, types, sharing and order. The
 * fixture's constructor fills `data` with shared, null, derived and nested entries, and the tests
 * add to it or damage its bytes, expecting std::runtime_error wherever the bytes or a value cannot
 * be used. StreamWalker goes through the same bytes separately from SaveFormat. The last tests
 * turn to PersistentData itself: its typed reads and the nodes that belong to its users.
 */
#include "framework/DataStorage/Format/SaveFormat.h"

#include "engine/Core/Device.h"
#include "engine/Reflection/Describe.h"
#include "framework/DataType/ShortDouble.h"
#include "tests/framework/DataStorage/StreamWalker.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmora;
using namespace testing;
using Engine::Ref;

// Autumn is 7 and not 1, so a mix-up of an enumerator's value with its position would show.
enum class Season { Spring, Autumn = 7 };
ENGINE_ENUM(Season, Spring, Autumn).Saved("Test.Season");

struct Stamp {
    int count = 0;
    Season season = Season::Spring;

    // ExpectRoundTrip compares whole values, so a stamp needs an equality of its own.
    bool operator==(const Stamp&) const = default;
};
ENGINE_TYPE(Stamp) {
    FIELD(count);
    FIELD(season);
    type.Saved("Test.Stamp");
}

struct Parcel : Object {
    std::string id;
};
ENGINE_TYPE(Parcel, Object) {
    FIELD(id);
    type.Saved("Test.Parcel");
}

struct Crate : Parcel {
    std::optional<std::string> note;
    std::vector<std::string> labels;
    // A std::vector<bool> has no bool elements to point to, unlike the other vectors here.
    std::vector<bool> seals;
    std::vector<Stamp> stamps;
    std::vector<Ref<Parcel>> parcels;
};
ENGINE_TYPE(Crate, Parcel) {
    FIELD(note);
    FIELD(labels).SavedAsList();
    FIELD(seals);
    FIELD(stamps);
    FIELD(parcels);
    type.Saved("Test.Crate");
}

class SaveFormatTest : public Testing::EngineTest {
protected:
    SaveFormatTest() {
        const Ref<Parcel> parcel = New<Parcel>();
        parcel->id = std::string(300, 'p');
        const Ref<Crate> crate = New<Crate>();
        crate->labels = {"fragile", ""};
        crate->seals = {true, false};
        crate->stamps = {{1}, {2, Season::Autumn}};
        // One parcel stands here twice and once more under "node", beside a null and a Crate held
        // as its base class.
        crate->parcels = {parcel, nullptr, New<Crate>(), parcel};
        data->Set("crate", crate);
        data->GetOrCreate<Ref<PersistentData>>("node")->Set("parcel", parcel);
        data->Set("none", nullptr);
    }

    static Ref<PersistentData> ReadBack(const std::string& bytes) {
        return SaveFormat::Deserialize(bytes).Get<Ref<PersistentData>>();
    }

    template <class T>
    void ExpectRoundTrip(const T& value) {
        data->Set("value", value);
        const std::string bytes = SaveFormat::Serialize(*data);
        EXPECT_NO_THROW(Testing::StreamWalker{bytes});
        // TryGet has to find exactly T: a value that came back as another type gives a null
        // pointer, on which Pointee fails.
        EXPECT_THAT(ReadBack(bytes)->Get<Any>("value").TryGet<T>(), Pointee(value)) << typeid(T).name();
    }

    Ref<PersistentData> data = New<PersistentData>();
};

TEST_F(SaveFormatTest, EveryKindOfValueComesBackWithItsType) {
    ExpectRoundTrip(true);
    ExpectRoundTrip(-5);
    ExpectRoundTrip(std::int64_t{1} << 40);
    ExpectRoundTrip(0.1f);
    ExpectRoundTrip(0.1);
    ExpectRoundTrip(std::string("Zażółć"));
    ExpectRoundTrip(Season::Autumn);
    ExpectRoundTrip(ShortDouble(1e30));
    ExpectRoundTrip(Stamp{3, Season::Autumn});
    ExpectRoundTrip(std::vector<int>{1, 2});
    ExpectRoundTrip(std::vector<bool>{false, true});
    ExpectRoundTrip(std::vector<std::string>());
    ExpectRoundTrip(std::vector{Season::Autumn});
    ExpectRoundTrip(std::vector<Stamp>{{4}});
}

TEST_F(SaveFormatTest, SharedNullAndDerivedRecordsSurviveInTheirOrder) {
    const std::string bytes = SaveFormat::Serialize(*data);
    const Ref<PersistentData> read = ReadBack(bytes);
    const auto crate = read->Get<Ref<Crate>>("crate");
    const auto parcel = read->Get<Ref<PersistentData>>("node")->Get<Ref<Parcel>>("parcel");
    EXPECT_THAT(crate->parcels, ElementsAre(parcel, IsFalse(), Property(&Ref<Parcel>::As<Crate>, NotNull()), parcel));
    EXPECT_EQ(crate->note, std::nullopt);
    EXPECT_THAT(crate->labels, ElementsAre("fragile", ""));
    EXPECT_TRUE(read->ContainsKey("none"));
    // Equal bytes show that sharing was kept too: a parcel read as separate copies would be
    // written out more than once.
    EXPECT_EQ(SaveFormat::Serialize(*read), bytes);

    Testing::StreamWalker stream(bytes);
    EXPECT_THAT(stream.classes["Velmora.DataStorage.PersistentData"], ElementsAre("data"));
    // The base class's fields come first, then Crate's own in the order of their FIELD lines.
    EXPECT_THAT(stream.classes["Test.Crate"], ElementsAre("id", "note", "labels", "seals", "stamps", "parcels"));
}

TEST_F(SaveFormatTest, WhatCouldNotBeReadBackIsNotWritten) {
    // The third value puts `data` inside itself, a graph without an end.
    for (const Any& value : {Any(Vec3()), Any(&SceneObject::Create("object")), Any(data)}) {
        data->Set("value", value);
        EXPECT_THROW(SaveFormat::Serialize(*data), std::runtime_error);
    }
}

TEST_F(SaveFormatTest, DamagedBytesAreRefusedOrReadButNeverTrusted) {
    const std::string bytes = SaveFormat::Serialize(*data);
    // Every proper prefix is tried, from no bytes at all to all but the last one.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(ReadBack(bytes.substr(0, length)), std::runtime_error) << length;
    }
    std::string foreign = bytes;
    // Both names have ten letters, so nothing moves and only the class is unknown.
    foreign.replace(foreign.find("Test.Crate"), 10, "Test.Other");
    EXPECT_THAT([&] { ReadBack(foreign); }, ThrowsMessage<std::runtime_error>(HasSubstr("Test.Other")));

    // A header, then an array of two thousand million nulls in fourteen bytes.
    const std::string bomb =
        bytes.substr(0, 17) + std::string("\x10\1\0\0\0\xff\xff\xff\x7f\x0e\xff\xff\xff\x7f\x0b", 15);
    // The literal above is given its length of 15 because it holds zero bytes, at which a plain C
    // string would end.
    EXPECT_THAT([&] { ReadBack(bomb); }, ThrowsMessage<std::runtime_error>(HasSubstr("too large")));
}

TEST_F(SaveFormatTest, TheFuzzersCorpusIsReadOrRefused) {
    int read = 0;
    int refused = 0;
    for (const auto& file : std::filesystem::directory_iterator(Device::FindContentFolder() / "../tools/fuzz/corpus")) {
        try {
            SaveFormat::Deserialize(Disk().Read(file.path()));
            ++read;
        } catch (const std::runtime_error&) {
            ++refused;
        }
    }
    // Both counts must be above zero, or an empty folder or a reader that refuses everything would
    // pass.
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}

TEST_F(SaveFormatTest, TypedReadsConvertPlainValuesAndRefuseTheRest) {
    using Data = PersistentData;
    EXPECT_EQ(Data::To<std::int64_t>(12), 12);
    EXPECT_EQ(Data::To<int>("12"), 12);
    EXPECT_EQ(Data::To<int>(2.5), 2);
    EXPECT_EQ(Data::To<float>(true), 1);
    EXPECT_EQ(Data::To<bool>("True"), true);
    EXPECT_EQ(Data::To<std::string>(0.5f), "0.5");
    EXPECT_EQ(Data::To<int>(Season::Autumn), 7);
    EXPECT_EQ(Data::To<Season>(7), Season::Autumn);
    // The default is for a missing key only: a stored null reads as an empty string.
    EXPECT_EQ(data->Get<std::string>("none", "default"), "");
    EXPECT_EQ(data->Get<int>("missing", 3), 3);
    // The fallback of 3 does not hide a value that is there but does not fit, such as 2 to the
    // power of 40 for an int.
    for (const Any& unfit : {Any("letters"), Any(std::int64_t{1} << 40), Any(Infinity), Any(), Any(Stamp())}) {
        EXPECT_THROW(Data::To<int>(unfit, 3), std::runtime_error);
    }
}

TEST_F(SaveFormatTest, NodesKeepTheirOwnersAndSurviveAClear) {
    struct Purse : IDataPersistent {
        std::string Key() const override { return "purse"; }
        void LoadData(PersistentData& node) override { coins = node.Get<int>("coins"); }
        void StoreData(PersistentData& node) override { node.Set("coins", coins); }
        int coins = 5;
    } purse;
    // With no node stored yet, this first Load has to leave the 5 coins alone; otherwise Store
    // would save 0 and the check below would fail.
    data->Load(purse);
    data->Store(purse);
    purse.coins = 0;
    data->Load(purse);
    EXPECT_EQ(purse.coins, 5);

    // Plain values such as "crate" go, while the nodes stay but are emptied. The next Load
    // therefore does reach LoadData, which finds no coins and reads 0.
    data->ClearMaintainChildren();
    EXPECT_THAT(std::vector(data->begin(), data->end()), ElementsAre(Key("node"), Key("purse")));
    data->Load(purse);
    EXPECT_EQ(purse.coins, 0);
}

} // namespace
