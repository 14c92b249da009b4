// The Android host through JNI, in a real Java VM with a stand-in activity:
// calls by name with text arguments, the static field "platformName", the
// host's messages (sent from a Java thread), and every Java error kept in
// Java. Then the advertising manager runs a rewarded video through it.
#include "platform/jni/jni_host.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "ads/ad_empty.h"
#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/core/scene_manager.h"
#include "platform/runner/engine_runner.h"
#include "shell/advertising_manager_object.h"

namespace wumbly {
namespace {

constexpr const char* kActivity = "com/tobbin/wumbly/StandInActivity";
constexpr const char* kBridge = "com/tobbin/wumbly/WumblyBridge";

// One VM for the whole process: a process can create only one.
JavaVM* vm() {
  static JavaVM* made = [] {
    std::string classPath = std::string("-Djava.class.path=") + WUMBLY_JNI_CLASSES;
    JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                              {const_cast<char*>("-Xrs"), nullptr}};  // leave the app's signals alone
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 2;
    args.options = options;
    JavaVM* v = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&v, reinterpret_cast<void**>(&env), &args) != JNI_OK)
      return static_cast<JavaVM*>(nullptr);
    return v;
  }();
  return made;
}

// What the stand-in recorded, read through plain JNI.
std::string recorded() {
  JNIEnv* env = nullptr;
  vm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  jclass cls = env->FindClass(kActivity);
  jmethodID m = env->GetStaticMethodID(cls, "callsSoFar", "()Ljava/lang/String;");
  auto s = static_cast<jstring>(env->CallStaticObjectMethod(cls, m));
  const char* c = env->GetStringUTFChars(s, nullptr);
  std::string out(c);
  env->ReleaseStringUTFChars(s, c);
  return out;
}

class JniHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(vm(), nullptr) << "no Java VM";
    std::string why;
    host = JniHost::create(vm(), kActivity, kBridge, &why);
    ASSERT_NE(host, nullptr) << why;
  }
  std::unique_ptr<JniHost> host;
};

TEST_F(JniHostTest, CallsMethodsByNameWithTextArguments) {
  const std::string before = recorded();
  EXPECT_TRUE(host->callActivity("ADShowChaPing", {}));
  host->shareText("Wumbly", "https://example.org/w", "A game");
  const std::string after = recorded().substr(before.size());
  EXPECT_EQ(after, std::string(before.empty() ? "" : "|") +
                       "ADShowChaPing|shareText:Wumbly/https://example.org/w/A game");
}

TEST_F(JniHostTest, ReadsTheStaticPlatformField) {
  EXPECT_EQ(host->staticField("platformName"), "OPPO");
  EXPECT_EQ(host->staticField("noSuchField"), "") << "a missing field reads empty";
  EXPECT_EQ(host->staticField("calls"), "") << "a field that is not a text reads empty";
}

TEST_F(JniHostTest, JavaErrorsStayInJavaAndFailTheCall) {
  EXPECT_FALSE(host->callActivity("NoSuchMethod", {}));
  EXPECT_FALSE(host->callActivity("ADShowChaPing", {"an argument it does not take"}));
  EXPECT_FALSE(host->callActivity("Broken", {}));
  // Nothing is left pending: the next call works.
  EXPECT_TRUE(host->callActivity("ADShowNative", {}));
  JNIEnv* env = nullptr;
  vm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JniHostTest, TheHostsMessagesWaitForTheirObject) {
  EXPECT_TRUE(host->callActivity("ADShowReward", {"Reward"}));
  EXPECT_TRUE(host->takeMessages("SomethingElse").empty());
  const std::vector<HostMessage> got = host->takeMessages("AdEmpty");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], (HostMessage{"AdEmpty", "ReceiveRewardFromAndroid", "Reward"}));
  EXPECT_TRUE(host->takeMessages("AdEmpty").empty()) << "each message is taken once";
}

// Java strings are UTF-16: an emoji reaches Java as one character (two
// units), and comes back whole; a byte that is not UTF-8 becomes U+FFFD.
TEST_F(JniHostTest, TextCrossesTheBridgeWhole) {
  const std::string before = recorded();
  EXPECT_TRUE(host->callActivity("measure", {"\U0001F42E moo"}));
  EXPECT_TRUE(host->callActivity("measure", {"\xff!"}));
  EXPECT_EQ(recorded().substr(before.size()),
            std::string(before.empty() ? "" : "|") + "measure:6:128046|measure:2:65533");
  EXPECT_TRUE(host->callActivity("echo", {"\U0001F42E \u00f1 ok"}));
  const std::vector<HostMessage> got = host->takeMessages("AdEmpty");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].argument, "\U0001F42E \u00f1 ok");
}

// A thread of the app's own that calls the host is attached for the call and
// detached after it: the VM must not keep it.
TEST_F(JniHostTest, AThreadThatCallsIsDetachedAgainAfterwards) {
  bool called = false;
  jint after = JNI_OK;
  std::thread caller([&] {
    called = host->callActivity("ADShowChaPing", {});
    JNIEnv* env = nullptr;
    after = vm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  });
  caller.join();
  EXPECT_TRUE(called);
  EXPECT_EQ(after, JNI_EDETACHED);
}

// Before the app has made its host, the host's messages find the native
// method bound (JNI_OnLoad binds it as the library loads) rather than
// throwing, and are dropped.
TEST(JniBridgeTest, TheBridgeIsBoundBeforeAnyHostExists) {
  ASSERT_NE(vm(), nullptr) << "no Java VM";
  JNIEnv* env = nullptr;
  vm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  jclass early = env->FindClass("com/tobbin/wumbly/EarlyBridge");
  ASSERT_NE(early, nullptr);
  jmethodID trySend = env->GetStaticMethodID(early, "trySend", "()Z");
  EXPECT_FALSE(env->CallStaticBooleanMethod(early, trySend)) << "unbound, Java throws";
  EXPECT_TRUE(JniHost::registerBridge(env, "com/tobbin/wumbly/EarlyBridge"));
  EXPECT_TRUE(env->CallStaticBooleanMethod(early, trySend));
  EXPECT_FALSE(env->ExceptionCheck());

  EXPECT_EQ(JNI_OnLoad(vm(), nullptr), JNI_VERSION_1_6);
  jclass bridge = env->FindClass(kBridge);
  jmethodID send = env->GetStaticMethodID(bridge, "sendMessage",
                                          "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
  env->CallStaticVoidMethod(bridge, send, env->NewStringUTF("AdEmpty"), env->NewStringUTF("echo"),
                            env->NewStringUTF("early"));
  EXPECT_FALSE(env->ExceptionCheck());
  env->ExceptionClear();
}

TEST_F(JniHostTest, TheAdvertisingManagerGetsItsRewardThroughJava) {
  resetProcessState();
  EngineRunner rt;
  rt.engine().log().setSink([](const std::string&) {});
  rt.engine().setHost(std::move(host));
  rt.engine().scenes().add("Start", [](Engine& e) { addAdvertisingManager(e); });
  rt.start("Start");
  rt.step();
  ASSERT_NE(AdEmpty::Instance, nullptr);
  EXPECT_EQ(AdEmpty::CurrentPlatform(), AdEmpty::OPPO) << "read from the activity class";
  int granted = 0;
  AdEmpty::Instance->ShowRewardPanel("", [&granted] { ++granted; });
  EXPECT_EQ(rt.engine().clock().timeScale, 0);
  rt.step();
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(rt.engine().clock().timeScale, 1);
  resetProcessState();
}

}  // namespace
}  // namespace wumbly
