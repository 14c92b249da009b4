// Texts with control characters, quotes and backslashes in a dump or a trace
// line still make valid JSON that reads back to the very same text.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/scene_dump.h"
#include "app/trace_writer.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/trace.h"
#include "platform/runner/engine_runner.h"
#include "platform/ui/ui.h"

namespace wumbly {
namespace {

// Every control character, the two characters JSON quotes with a backslash,
// and some UTF-8 beyond ASCII.
std::string awkwardText() {
  std::string s;
  for (int c = 1; c < 0x20; ++c) s += char(c);
  s += "\x7f \" \\ / niños 干得好!";
  s += std::string(1, '\0') + "end";
  return s;
}

TEST(JsonEscapingTest, DumpReadsBackNamesAndTextsExactly) {
  EngineRunner rt({640, 480, 1});
  const std::string odd = awkwardText();
  rt.engine().scenes().add("Odd", [&odd](Engine& e) {
    SceneObject& canvas = e.create("Canvas");
    canvas.add<Canvas>();
    e.create(odd, &canvas).add<Text>().text = odd;
  });
  rt.start("Odd");
  rt.step();
  const nlohmann::json d = nlohmann::json::parse(dumpScene(rt.engine(), rt.time()));
  ASSERT_EQ(d.at("objects").size(), 2u);
  const nlohmann::json& o = d.at("objects")[1];
  EXPECT_EQ(o.at("name").get<std::string>(), odd);
  EXPECT_EQ(o.at("path").get<std::string>(), "Canvas/" + odd);
  EXPECT_EQ(o.at("text").get<std::string>(), odd);
}

TEST(JsonEscapingTest, TraceLineReadsBackEveryField) {
  const std::string odd = awkwardText();
  TraceEvent e{"host", {{"method", odd}, {"args", std::vector<std::string>{odd, "plain"}}}};
  const nlohmann::json line = nlohmann::json::parse(traceLine(e, 0.25, 15));
  EXPECT_EQ(line.at("method").get<std::string>(), odd);
  EXPECT_EQ(line.at("args"), (nlohmann::json::array({odd, "plain"})));
  EXPECT_EQ(line.at("frame"), 15);
}

}  // namespace
}  // namespace wumbly
