/*
 * Loads channels and listeners from YAML content and checks which responses are called with what
 * value. The usual path of a raise runs from a channel through a listener's response to a
 * ResponseProbe, whose methods write to the journal; TakeJournal returns that text and empties it.
 * Listeners have to be spawned before the raise, since they hear only while enabled.
 */
#include "framework/Events/EventListeners.h"

#include "framework/Events/EventDispatcher.h"
#include "framework/Events/PlayAudioEvent.h"
#include "framework/Variables/VariableListeners.h"
#include "framework/Variables/Variables.h"
#include "tests/framework/Probes.h"

namespace Velmora {
namespace {

class EventListenersTest : public Testing::EngineTest {};

TEST_F(EventListenersTest, ContentWiresChannelsToResponsesWhileListenersAreEnabled) {
    Load(R"(
opened: {type: Event}
closed: {type: Event}
score: {type: IntegerEvent}
door:
  EventDispatcher: {event: opened, dispatchOnEnable: true, initOnStart: true}
  EventDispatcher#quiet: {event: closed, initOnStart: true}
panel:
  ResponseProbe: {}
  EventListener: {event: opened, response: {on: score, call: Raise, arg: 7}}
  EventListener#silent: {event: opened}
  IntegerEventListener: {event: score, response: [ResponseProbe.Whole, ResponseProbe.Plain]}
  CombinedEventListener: {events: [closed, opened, closed], response: {on: ., call: Text, arg: either}}
)");
    // The panel comes first so that it is already listening when the door dispatches on enabling.
    SceneObject& panel = Spawn("panel");
    auto& door = Spawn<EventDispatcher>("door");
    Step();
    // The combined listener stands last in the panel and is heard first; the plain one then raises
    // score with 7, which calls both integer responses. The quiet dispatcher sends nothing by
    // itself.
    EXPECT_EQ(TakeJournal(), "either int:7 plain");
    Get<Event>("closed").Raise();
    // The channel closed is listed twice in events, yet one raise brings one response.
    EXPECT_EQ(TakeJournal(), "either");
    panel.SetActive(false);
    door.Dispatch();
    EXPECT_EQ(TakeJournal(), "");
}

TEST_F(EventListenersTest, EachKindOfChannelCarriesItsValueFromContentToAResponse) {
    const struct {
        const char *channel, *listener, *value, *response, *expected;
    } cases[] = {
        {"FloatEvent", "FloatEventListener", "2.5", "Real", "float:2.5"},
        {"DoubleEvent", "DoubleEventListener", "2.5", "Precise", "double:2.5"},
        {"ShortDoubleEvent", "ShortDoubleEventListener", "1500", "Amount", "amount:1.5k"},
        {"RectEvent", "RectEventListener", "[1, 2, 3, 4]", "Plain", "plain"},
        {"ObjectEvent", "ObjectEventListener", "probe", "Thing", "probe"},
        {"SystemObjectEvent", "SystemObjectEventListener", "7", "Held", "any:7"},
        {"TypeEvent", "TypeEventListener", "EventDispatcher", "Plain", "plain"},
        {"FloatVariable", "FloatVariableListener", "2.5", "Real", "float:2.5"},
        {"DoubleVariable", "DoubleVariableListener", "2.5", "Precise", "double:2.5"},
        {"ShortDoubleVariable", "ShortDoubleVariableListener", "2e6", "Amount", "amount:2m"},
        {"RectVariable", "RectVariableListener", "[1, 2, 3, 4]", "Plain", "plain"},
    };
    for (const auto& [channel, listener, value, response, expected] : cases) {
        // Variables are changed through SetValue and are given isRaiseEvent so that the change
        // reaches their listeners; events are simply raised.
        const bool variable = std::string_view(channel).ends_with("Variable");
        // Doubled braces come out as single ones and the numbers pick arguments: for FloatVariable
        // the channel line becomes {type: FloatVariable, isRaiseEvent: true} and the sender calls
        // SetValue with 2.5.
        Load(fmt::format(R"(
go: {{type: Event}}
probe: {{type: Event}}
channel: {{type: {0}{5}}}
sender: {{EventListener: {{event: go, response: {{on: channel, call: {4}, arg: {2}}}}}}}
receiver: {{ResponseProbe: {{}}, {1}: {{event: channel, response: ResponseProbe.{3}}}}}
)",
                         channel, listener, value, response, variable ? "SetValue" : "Raise",
                         variable ? ", isRaiseEvent: true" : ""));
        Spawn("sender");
        Spawn("receiver");
        Get<Event>("go").Raise();
        std::string heard = TakeJournal();
        // An object is heard by its ToString text, so that is mapped back to the word in the
        // table.
        if (std::string_view(channel) == "ObjectEvent")
            heard = heard == Get<Event>("probe").ToString() ? "probe" : heard;
        EXPECT_EQ(heard, expected) << listener;
    }
}

TEST_F(EventListenersTest, ContentCanWriteAPopupRequest) {
    Load(R"(
pressed: {type: Event}
popups: {type: ShowPopupEvent}
button:
  EventListener:
    event: pressed
    response: {on: popups, call: Raise, arg: {type: EventDispatcher, showAction: PauseCurrent, data: 4}}
)");
    struct Controller : Object, IEventListener<ShowPopupData> {
        // Keeps a copy, as the data is read after the raise has returned.
        void OnEventRaised(const ShowPopupData& data) override { request = data; }
        ShowPopupData request;
    } controller;
    Get<ShowPopupEvent>("popups").AddListener(controller);
    Spawn("button");
    Get<Event>("pressed").Raise();
    EXPECT_EQ(controller.request.type, ClassName::Of<EventDispatcher>());
    EXPECT_EQ(controller.request.showAction, ShowAction::PauseCurrent);
    EXPECT_EQ(controller.request.data.Get<int>(), 4);
}

TEST_F(EventListenersTest, ConvertibleListenersPickOneResponse) {
    const std::pair<const char*, const char*> cases[] = {
        {"None", "plain plain"},  {"Integer", "int:42 int:1234"},           {"Float", "float:42 float:1234"},
        {"Boolean", "true true"}, {"ShortDouble", "amount:42 amount:1.2k"}, {"String", "42/42.00 1.2k/1.23k"},
    };
    for (const auto& [convertType, expected] : cases) {
        // All five typed responses and the plain one are wired, so a wrong pick would show in the
        // journal. The doubled braces leave {0}/{0:0.00} in the text.
        const std::string fields = fmt::format(R"(
    convertType: {}
    format: "{{0}}/{{0:0.00}}"
    response: ResponseProbe.Plain
    integerResponse: ResponseProbe.Whole
    floatResponse: ResponseProbe.Real
    booleanResponse: ResponseProbe.Flag
    stringResponse: ResponseProbe.Text
    shortDoubleResponse: ResponseProbe.Amount)",
                                               convertType);
        // The fields go in as an argument, so their own braces are not read as format marks again.
        Load(fmt::format(R"(
count: {{type: IntegerEvent}}
gold: {{type: ShortDoubleEvent}}
label:
  ResponseProbe: {{}}
  IntegerConvertibleEventListener:
    event: count{0}
  ShortDoubleConvertibleEventListener:
    event: gold{0}
)",
                         fields));
        Spawn("label");
        Get<IntegerEvent>("count").Raise(42);
        Get<ShortDoubleEvent>("gold").Raise(1234);
        EXPECT_EQ(TakeJournal(), expected);
    }
}

TEST_F(EventListenersTest, FloatChannelsAndVariablesConvertToo) {
    Load(R"(
weight: {type: FloatEvent}
speed: {type: FloatVariable, initializeValue: 1.5, isRaiseEvent: true}
gauge:
  ResponseProbe: {}
  FloatConvertibleEventListener: {event: weight, convertType: Integer, integerResponse: ResponseProbe.Whole}
  FloatConvertibleVariableListener:
    {event: speed, setOnEnable: true, convertType: String, format: "{0:0.0} m/s", stringResponse: ResponseProbe.Text}
)");
    Spawn("gauge");
    // setOnEnable makes the listener respond at spawning with the initial value, before any
    // change.
    EXPECT_EQ(TakeJournal(), "1.5 m/s");
    Get<FloatEvent>("weight").Raise(7.75f);
    Get<FloatVariable>("speed").SetValue(2.25f);
    // Integer cuts the fraction off, 7.75 to 7, while the text rounds its half up, 2.25 to 2.3.
    EXPECT_EQ(TakeJournal(), "int:7 2.3 m/s");
}

TEST_F(EventListenersTest, SoundsAreNotRepeatedWithinATenthOfASecondOfGameTime) {
    Load(R"(
sounds: {type: PlayAudioEvent}
a: {type: AudioClip}
b: {type: AudioClip}
speaker: {ResponseProbe: {}, PlayAudioEventListener: {event: sounds, response: ResponseProbe.Thing}}
)");
    Spawn("speaker");
    auto& sounds = Get<PlayAudioEvent>("sounds");
    const Ref<AudioClip> a = Get<AudioClip>("a"), b = Get<AudioClip>("b");
    const auto heardAfter = [&](float seconds, const Ref<AudioClip>& clip) {
        // Time moves first, so seconds is the gap since the previous call, whether that one was
        // heard or not.
        Time::Skip(seconds);
        sounds.Raise(clip);
        return !TakeJournal().empty();
    };
    EXPECT_FALSE(heardAfter(0.05f, a));
    EXPECT_TRUE(heardAfter(5, a));
    // The wait is kept for each clip: b sounds at the same moment as a.
    EXPECT_TRUE(heardAfter(0, b));
    EXPECT_FALSE(heardAfter(0.06f, a));
    // 0.06 + 0.06 = 0.12 s have passed since a was last heard; the refused raise between did not
    // restart the wait.
    EXPECT_TRUE(heardAfter(0.06f, a));
    EXPECT_FALSE(heardAfter(1, nullptr));

    // 0.9 of two clips is 1.8, so index 1, which is b; it was last heard 1.12 s ago and may sound
    // again. The empty list brings no sound.
    EngineRandom().Script({0.9f});
    sounds.RaiseRandom({});
    sounds.RaiseRandom({a, b});
    EXPECT_EQ(TakeJournal(), b->ToString());
}

} // namespace
} // namespace Velmora
