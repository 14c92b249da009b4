#include "platform/jni/jni_host.h"

namespace wumbly {

namespace {

// Whatever a Java call threw stays in Java: cleared, and the call counts as failed.
bool cleared(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

std::string text(JNIEnv* env, jstring s) {
  if (!s) return {};
  const char* chars = env->GetStringUTFChars(s, nullptr);
  if (!chars) {
    cleared(env);
    return {};
  }
  std::string out(chars);
  env->ReleaseStringUTFChars(s, chars);
  return out;
}

// Local references of one call, released together whatever happens.
struct LocalFrame {
  JNIEnv* env;
  bool ok;
  LocalFrame(JNIEnv* e, int capacity) : env(e), ok(e && e->PushLocalFrame(capacity) == 0) {
    if (e && !ok) cleared(e);
  }
  ~LocalFrame() {
    if (ok) env->PopLocalFrame(nullptr);
  }
};

}  // namespace

std::unique_ptr<JniHost> JniHost::create(JavaVM* vm, const std::string& activityClass,
                                         const std::string& bridgeClass, std::string* why) {
  auto fail = [why](const std::string& reason) -> std::unique_ptr<JniHost> {
    if (why) *why = reason;
    return nullptr;
  };
  JNIEnv* env = nullptr;
  if (!vm || vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
    return fail("no Java environment on this thread");
  jclass activity = env->FindClass(activityClass.c_str());
  if (cleared(env) || !activity) return fail("no class " + activityClass);
  jclass bridge = env->FindClass(bridgeClass.c_str());
  if (cleared(env) || !bridge) return fail("no class " + bridgeClass);
  const JNINativeMethod native{const_cast<char*>("sendMessage"),
                               const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                               reinterpret_cast<void*>(&JniHost::sendMessage)};
  if (env->RegisterNatives(bridge, &native, 1) != 0 || cleared(env))
    return fail(bridgeClass + " has no static native sendMessage(String, String, String)");
  std::unique_ptr<JniHost> host(new JniHost(vm, static_cast<jclass>(env->NewGlobalRef(activity)),
                                            static_cast<jclass>(env->NewGlobalRef(bridge))));
  env->DeleteLocalRef(activity);
  env->DeleteLocalRef(bridge);
  return host;
}

JniHost::JniHost(JavaVM* vm, jclass activity, jclass bridge) : vm_(vm), activity_(activity), bridge_(bridge) {
  receiver_ = this;
}

JniHost::~JniHost() {
  if (receiver_ == this) receiver_ = nullptr;
  if (JNIEnv* e = env()) {
    e->DeleteGlobalRef(activity_);
    e->DeleteGlobalRef(bridge_);
  }
}

JNIEnv* JniHost::env() const {
  JNIEnv* e = nullptr;
  if (vm_->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) == JNI_EDETACHED &&
      vm_->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) != JNI_OK)
    return nullptr;
  return e;
}

bool JniHost::callActivity(const std::string& method, const std::vector<std::string>& args) {
  JNIEnv* e = env();
  LocalFrame frame(e, int(args.size()) + 4);
  if (!frame.ok) return false;
  jfieldID current = e->GetStaticFieldID(activity_, "currentActivity", "Ljava/lang/Object;");
  if (cleared(e) || !current) return false;
  jobject activity = e->GetStaticObjectField(activity_, current);
  if (cleared(e) || !activity) return false;
  std::string signature = "(";
  for (std::size_t i = 0; i < args.size(); ++i) signature += "Ljava/lang/String;";
  signature += ")V";
  jclass cls = e->GetObjectClass(activity);
  jmethodID m = e->GetMethodID(cls, method.c_str(), signature.c_str());
  if (cleared(e) || !m) return false;
  std::vector<jvalue> values(args.size());
  for (std::size_t i = 0; i < args.size(); ++i) {
    values[i].l = e->NewStringUTF(args[i].c_str());
    if (cleared(e)) return false;
  }
  e->CallVoidMethodA(activity, m, values.data());
  return !cleared(e);
}

std::string JniHost::staticField(const std::string& field) {
  JNIEnv* e = env();
  LocalFrame frame(e, 2);
  if (!frame.ok) return {};
  jfieldID id = e->GetStaticFieldID(activity_, field.c_str(), "Ljava/lang/String;");
  if (cleared(e) || !id) return {};
  auto value = static_cast<jstring>(e->GetStaticObjectField(activity_, id));
  if (cleared(e)) return {};
  return text(e, value);
}

void JniHost::shareText(const std::string& title, const std::string& text, const std::string& subject) {
  callActivity("shareText", {title, text, subject});
}

std::vector<HostMessage> JniHost::takeMessages(const std::string& object) {
  std::lock_guard<std::mutex> lock(mutex_);
  return takeMessagesFor(messages_, object);
}

std::vector<HostMessage> JniHost::dropMessages(const std::function<bool(const std::string&)>& isThere) {
  std::lock_guard<std::mutex> lock(mutex_);
  return dropMessagesFor(messages_, isThere);
}

void JNICALL JniHost::sendMessage(JNIEnv* env, jclass, jstring object, jstring method, jstring argument) {
  JniHost* host = receiver_;
  if (!host) return;
  HostMessage m{text(env, object), text(env, method), text(env, argument)};
  std::lock_guard<std::mutex> lock(host->mutex_);
  host->messages_.push_back(std::move(m));
}

}  // namespace wumbly
