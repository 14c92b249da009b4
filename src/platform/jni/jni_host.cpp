#include "platform/jni/jni_host.h"

namespace wumbly {

namespace {

// Whatever a Java call threw stays in Java: cleared, and the call counts as failed.
bool cleared(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

// Java's strings are UTF-16, and JNI's "UTF" functions speak modified UTF-8
// (an emoji as two three-byte halves, NUL as two bytes), so text crosses
// the bridge as UTF-16, converted here. Bytes that are not UTF-8, and
// halves of a pair that lack their other half, become U+FFFD.
std::u16string utf16(const std::string& s) {
  std::u16string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    char32_t c = length == 1 ? b : length == 2 ? b & 0x1f : length == 3 ? b & 0x0f : b & 0x07;
    bool ok = length > 0 && i + std::size_t(length) <= s.size();
    for (int k = 1; ok && k < length; ++k) {
      const auto next = static_cast<unsigned char>(s[i + std::size_t(k)]);
      ok = (next & 0xc0) == 0x80;
      c = c << 6 | (next & 0x3f);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    ok = ok && c >= kSmallest[length] && c <= 0x10ffff && (c < 0xd800 || c > 0xdfff);
    if (!ok) {
      out += u'\ufffd';
      ++i;
      continue;
    }
    if (c >= 0x10000) {
      out += char16_t(0xd800 + ((c - 0x10000) >> 10));
      out += char16_t(0xdc00 + ((c - 0x10000) & 0x3ff));
    } else {
      out += char16_t(c);
    }
    i += std::size_t(length);
  }
  return out;
}

std::string utf8(const jchar* units, jsize count) {
  std::string out;
  auto put = [&out](char32_t c) {
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xc0 | c >> 6);
      out += char(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
      out += char(0xe0 | c >> 12);
      out += char(0x80 | (c >> 6 & 0x3f));
      out += char(0x80 | (c & 0x3f));
    } else {
      out += char(0xf0 | c >> 18);
      out += char(0x80 | (c >> 12 & 0x3f));
      out += char(0x80 | (c >> 6 & 0x3f));
      out += char(0x80 | (c & 0x3f));
    }
  };
  for (jsize i = 0; i < count; ++i) {
    const char32_t u = units[i];
    if (u >= 0xd800 && u <= 0xdbff && i + 1 < count && units[i + 1] >= 0xdc00 && units[i + 1] <= 0xdfff) {
      put(0x10000 + ((u - 0xd800) << 10) + (units[i + 1] - 0xdc00));
      ++i;
    } else {
      put(u >= 0xd800 && u <= 0xdfff ? 0xfffd : u);
    }
  }
  return out;
}

std::string text(JNIEnv* env, jstring s) {
  if (!s) return {};
  const jsize count = env->GetStringLength(s);
  const jchar* units = env->GetStringChars(s, nullptr);
  if (!units) {
    cleared(env);
    return {};
  }
  std::string out = utf8(units, count);
  env->ReleaseStringChars(s, units);
  return out;
}

jstring javaString(JNIEnv* env, const std::string& s) {
  const std::u16string units = utf16(s);
  static_assert(sizeof(jchar) == sizeof(char16_t));
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), jsize(units.size()));
}

// The calling thread's Java environment. A thread the VM does not know yet
// (the app's own) is attached for the call and detached after it, so that
// no thread stays attached: the VM would keep it, and it could not end.
class JavaThread {
 public:
  explicit JavaThread(JavaVM* vm) : vm_(vm) {
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6);
    if (state == JNI_EDETACHED) {
      attached_ = vm->AttachCurrentThread(reinterpret_cast<void**>(&env_), nullptr) == JNI_OK;
      if (!attached_) env_ = nullptr;
    } else if (state != JNI_OK) {
      env_ = nullptr;
    }
  }
  ~JavaThread() {
    if (attached_) vm_->DetachCurrentThread();
  }
  JavaThread(const JavaThread&) = delete;
  JavaThread& operator=(const JavaThread&) = delete;
  JNIEnv* env() const { return env_; }

 private:
  JavaVM* vm_;
  JNIEnv* env_ = nullptr;
  bool attached_ = false;
};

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

bool JniHost::registerBridge(JNIEnv* env, const std::string& bridgeClass, std::string* why) {
  auto fail = [why](const std::string& reason) {
    if (why) *why = reason;
    return false;
  };
  jclass bridge = env->FindClass(bridgeClass.c_str());
  if (cleared(env) || !bridge) return fail("no class " + bridgeClass);
  const JNINativeMethod native{const_cast<char*>("sendMessage"),
                               const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                               reinterpret_cast<void*>(&JniHost::sendMessage)};
  const bool ok = env->RegisterNatives(bridge, &native, 1) == 0 && !cleared(env);
  env->DeleteLocalRef(bridge);
  return ok || fail(bridgeClass + " has no static native sendMessage(String, String, String)");
}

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
  if (cleared(env) || !bridge) {
    env->DeleteLocalRef(activity);
    return fail("no class " + bridgeClass);
  }
  std::string bridgeWhy;
  if (!registerBridge(env, bridgeClass, &bridgeWhy)) {
    env->DeleteLocalRef(activity);
    env->DeleteLocalRef(bridge);
    return fail(bridgeWhy);
  }
  std::unique_ptr<JniHost> host(new JniHost(vm, static_cast<jclass>(env->NewGlobalRef(activity)),
                                            static_cast<jclass>(env->NewGlobalRef(bridge))));
  env->DeleteLocalRef(activity);
  env->DeleteLocalRef(bridge);
  return host;
}

JniHost::JniHost(JavaVM* vm, jclass activity, jclass bridge) : vm_(vm), activity_(activity), bridge_(bridge) {
  std::lock_guard<std::mutex> lock(receiverMutex_);
  receiver_ = this;
}

JniHost::~JniHost() {
  {
    // Once this returns no message can still be on its way into this host.
    std::lock_guard<std::mutex> lock(receiverMutex_);
    if (receiver_ == this) receiver_ = nullptr;
  }
  JavaThread thread(vm_);
  if (JNIEnv* e = thread.env()) {
    e->DeleteGlobalRef(activity_);
    e->DeleteGlobalRef(bridge_);
  }
}

bool JniHost::callActivity(const std::string& method, const std::vector<std::string>& args) {
  JavaThread thread(vm_);
  JNIEnv* e = thread.env();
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
    values[i].l = javaString(e, args[i]);
    if (cleared(e)) return false;
  }
  e->CallVoidMethodA(activity, m, values.data());
  return !cleared(e);
}

std::string JniHost::staticField(const std::string& field) {
  JavaThread thread(vm_);
  JNIEnv* e = thread.env();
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
  return messages_.take(object);
}

DroppedMessages JniHost::dropMessages(const std::function<bool(const std::string&)>& receives) {
  std::lock_guard<std::mutex> lock(mutex_);
  return messages_.drop(receives);
}

void JNICALL JniHost::sendMessage(JNIEnv* env, jclass, jstring object, jstring method, jstring argument) {
  // Every UTF-16 unit is at least one byte of UTF-8: a message whose units
  // alone are over the cap is refused before it is copied out of Java.
  std::size_t units = 0;
  for (jstring s : {object, method, argument}) units += s ? std::size_t(env->GetStringLength(s)) : 0;
  const bool tooLarge = units > kMaxHostMessageBytes;
  HostMessage m;
  if (!tooLarge) m = {text(env, object), text(env, method), text(env, argument)};
  // Held until the message is queued, so the host cannot end meanwhile.
  std::lock_guard<std::mutex> receiverLock(receiverMutex_);
  JniHost* host = receiver_;
  if (!host) return;
  std::lock_guard<std::mutex> lock(host->mutex_);
  if (tooLarge)
    host->messages_.refuseOversized();
  else
    host->messages_.push(std::move(m));
}

}  // namespace wumbly

// Called by the VM when System.loadLibrary loads the app: the bridge's native
// method is bound at once, so a message the host sends before the app has
// made its host arrives (and is dropped) instead of throwing
// UnsatisfiedLinkError in the host.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
  // A build without the bridge class still loads; create() reports it later.
  wumbly::JniHost::registerBridge(env, WUMBLY_JNI_BRIDGE_CLASS);
  return JNI_VERSION_1_6;
}
