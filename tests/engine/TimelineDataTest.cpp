/*
 * Checks that timeline JSON becomes sorted, linked animation data, and that bad input yields null
 * plus a message naming the faulty field.
 */
#include "engine/TimelineData.h"

#include <gtest/gtest.h>

using engine::TimelineData;

TEST(TimelineData, ReadsAnimationsWithTheirEventsInTimeOrderAndOneDefinitionPerName) {
    const auto data = TimelineData::FromJson(R"({
        "events": ["Unused"],
        "defaultAnimation": "B",
        "animations": [
          {"name": "A", "duration": 1.0, "events": [{"time": 0.8, "name": "Hit", "int": 3},
                                                     {"time": 0.2, "name": "Hit", "string": "x"}]},
          {"name": "B", "duration": 0.5, "events": [{"time": 0.5, "name": "End"}],
           "pose": {"scale": [[1, 2], [0, 1]]}}]})");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->defaultAnimation(), "B");
    // The events of A are written as 0.8 then 0.2, so index 0 must be the later-written one with
    // the string "x".
    const TimelineData::Animation* a = data->FindAnimation("A");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->events.size(), 2u);
    EXPECT_FLOAT_EQ(a->events[0].time, 0.2f);
    EXPECT_EQ(a->events[0].stringValue, "x");
    EXPECT_EQ(a->events[1].intValue, 3);
    EXPECT_EQ(a->events[0].data, a->events[1].data) << "one definition per event name";
    EXPECT_EQ(a->events[0].data, data->FindEvent("Hit"));
    // An event declared in the top-level list can be found even though no animation fires it.
    EXPECT_NE(data->FindEvent("Unused"), nullptr);
    EXPECT_EQ(data->FindEvent("Nothing"), nullptr);
    // The scale keys are also written out of order. Sorted, they run from 1 at time 0 to 2 at time
    // 1, which gives 1.5 at 0.5. The key at 1 counts although B lasts only 0.5 s.
    EXPECT_FLOAT_EQ(TimelineData::Sample(data->FindAnimation("B")->scale, 0.5f, 9), 1.5f);
}

TEST(TimelineData, BrokenTextIsRefusedWithTheFieldAtFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"[1, 2]", "not a JSON object"},
        {R"({"animations": []})", "animations: missing or empty"},
        {R"({"animations": [{"duration": 1}]})", "animations[0].name"},
        {R"({"animations": [{"name": "A", "duration": 0}]})", "animations[0].duration"},
        {R"({"animations": [{"name": "A", "duration": 1}, {"name": "A", "duration": 1}]})", "animations[1].name"},
        {R"({"animations": [{"name": "A", "duration": 1, "events": [{"time": 2, "name": "E"}]}]})",
         "animations[0].events[0].time"},
        {R"({"animations": [{"name": "A", "duration": 1, "pose": {"alpha": [1]}}]})", "animations[0].pose.alpha"},
        {R"({"defaultAnimation": "Z", "animations": [{"name": "A", "duration": 1}]})", "defaultAnimation"},
    };
    // An entry's second text is a part of the expected message. For a repeated name it points at
    // index 1, the second use, and an event at 2 s is refused because its animation ends at 1 s.
    for (const auto& [text, why] : cases) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_EQ(TimelineData::FromJson(text, &error), nullptr);
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }
}
