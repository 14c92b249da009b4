#pragma once
// The host on Android: the app's activity seen through JNI. Calls go to
// instance methods of the current activity (the static field
// `Object currentActivity` of the activity class) by name, with text
// arguments and no result;
// static text fields are read from the activity class; the host's messages
// arrive through the bridge class's native method
//   static native void sendMessage(String object, String method, String argument)
// which this host registers (and JNI_OnLoad, as the library loads), and wait
// in a queue until the app takes them between frames (the host may send
// from any thread). Text crosses as UTF-16, so any character arrives whole;
// a thread of the app's that calls is attached for the call only. Every Java
// error is cleared here and reported only as a failed call.
#include <jni.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/services/host.h"

namespace wumbly {

class JniHost : public Host {
 public:
  // Class names in JNI form ("com/tobbin/wumbly/WumblyActivity"). Looked up
  // once, on the calling thread, whose class loader knows the app's classes.
  // Null, with the reason in `why`, when either class or the native method
  // cannot be bound.
  static std::unique_ptr<JniHost> create(JavaVM* vm, const std::string& activityClass,
                                         const std::string& bridgeClass, std::string* why = nullptr);
  // Binds the bridge class's native sendMessage; JNI_OnLoad does so for the
  // build's bridge class (WUMBLY_JNI_BRIDGE_CLASS) as the library loads.
  // Messages that come while no host exists are dropped.
  static bool registerBridge(JNIEnv* env, const std::string& bridgeClass, std::string* why = nullptr);
  ~JniHost() override;
  JniHost(const JniHost&) = delete;
  JniHost& operator=(const JniHost&) = delete;

  bool callActivity(const std::string& method, const std::vector<std::string>& args) override;
  std::string staticField(const std::string& field) override;
  // The activity's shareText(title, text, subject) builds the share intent.
  void shareText(const std::string& title, const std::string& text, const std::string& subject) override;
  std::vector<HostMessage> takeMessages(const std::string& object) override;
  DroppedMessages dropMessages(const std::function<bool(const std::string&)>& receives) override;

 private:
  JniHost(JavaVM* vm, jclass activity, jclass bridge);
  static void JNICALL sendMessage(JNIEnv* env, jclass, jstring object, jstring method, jstring argument);

  JavaVM* vm_;
  jclass activity_;  // global references
  jclass bridge_;
  std::mutex mutex_;
  HostMessageQueue messages_;
  // Where the bridge's messages go. The Java thread reads it while the app's
  // thread may be making or ending a host, so both hold receiverMutex_.
  static inline std::mutex receiverMutex_;
  static inline JniHost* receiver_ = nullptr;
};

}  // namespace wumbly
