#include "runtime/bridge/java.h"

#include <jni.h>

#include <atomic>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/trace.h"
#include "runtime/bridge/java_text.h"

namespace kh {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;

std::atomic<JavaVM*> javaVm = nullptr;
std::function<void(std::string_view)> javaStandIn;

// Keeps a thread that Java did not start attached to the VM until the thread ends.
class Attachment {
 public:
  // As a daemon the thread does not hold up the VM's shutdown. `env_` stays null if attaching
  // fails.
  explicit Attachment(JavaVM& vm) : vm_(vm) { vm.AttachCurrentThreadAsDaemon(&env_, nullptr); }
  Attachment(const Attachment&) = delete;
  Attachment& operator=(const Attachment&) = delete;
  ~Attachment() { vm_.DetachCurrentThread(); }

  void* env() const { return env_; }

 private:
  JavaVM& vm_;
  void* env_ = nullptr;
};

JNIEnv* threadEnvironment(JavaVM& vm) {
  void* env = nullptr;
  if (vm.GetEnv(&env, kJniVersion) == JNI_EDETACHED) {
    // Built when a thread first gets here and destroyed when that thread ends, which detaches it.
    // Once attached, the thread gets its environment from GetEnv and skips this branch.
    thread_local const Attachment attachment(vm);
    env = attachment.env();
  }
  return static_cast<JNIEnv*>(env);
}

// One overload for each type in JavaArgument; each fills the jvalue member that JNI reads for that
// type.
struct ToJavaValue {
  JNIEnv& env;

  jvalue operator()(bool flag) const { return {.z = static_cast<jboolean>(flag)}; }
  jvalue operator()(int number) const { return {.i = number}; }
  jvalue operator()(std::string_view text) const { return {.l = toJava(env, text)}; }
};

// May leave an exception pending and local references behind.
std::optional<JavaResult> invoke(JNIEnv& env, const JavaMethod& method,
                                 std::initializer_list<JavaArgument> arguments) {
  jclass owner = env.FindClass(method.className);
  jmethodID id = owner != nullptr ? env.GetStaticMethodID(owner, method.name, method.signature) : nullptr;
  if (id == nullptr) return std::nullopt;

  std::vector<jvalue> values;
  for (const JavaArgument& argument : arguments) {
    values.push_back(std::visit(ToJavaValue{env}, argument));
    // Converting a text can run out of memory, and the Java method must not be called with that
    // exception pending.
    if (env.ExceptionCheck() == JNI_TRUE) return std::nullopt;
  }

  JavaResult result;
  // The return type is the signature's last letter: "()Z" gives Z and "(Ljava/lang/String;)F"
  // gives F. Anything else is called as void and leaves the result at its defaults.
  switch (std::string_view(method.signature).back()) {
    case 'Z': result.boolean = env.CallStaticBooleanMethodA(owner, id, values.data()) == JNI_TRUE; break;
    case 'F': result.number = env.CallStaticFloatMethodA(owner, id, values.data()); break;
    default: env.CallStaticVoidMethodA(owner, id, values.data());
  }
  if (env.ExceptionCheck() == JNI_FALSE) return result;
  logError("{}.{} threw an exception", method.className, method.name);
  return std::nullopt;
}

// Makes the trace text, for example "submitScore board 42" for the arguments "board" and 42.
std::string describe(const JavaMethod& method, std::initializer_list<JavaArgument> arguments) {
  std::string line = method.name;
  for (const JavaArgument& argument : arguments) {
    line += std::visit([](auto value) { return fmt::format(" {}", value); }, argument);
  }
  return line;
}

}  // namespace

std::optional<JavaResult> callJava(const JavaMethod& method, std::initializer_list<JavaArgument> arguments) {
  trace("java", describe(method, arguments));
  // Read once, so the pointer tested is the pointer used even if another thread sets a new one
  // meanwhile.
  JavaVM* vm = javaVm;
  if (vm == nullptr) {
    if (javaStandIn) javaStandIn(method.name);
    return std::nullopt;
  }

  JNIEnv* env = threadEnvironment(*vm);
  if (env == nullptr) return std::nullopt;
  std::optional<JavaResult> result;
  // Room for one reference per argument, plus one for the class.
  if (env->PushLocalFrame(static_cast<jint>(arguments.size()) + 1) == JNI_OK) {
    result = invoke(*env, method, arguments);
    env->PopLocalFrame(nullptr);
  }
  // Also clears what a failed lookup or a failed PushLocalFrame left pending.
  env->ExceptionClear();
  return result;
}

int connectJavaVm(void* vm) {
  javaVm = static_cast<JavaVM*>(vm);
  return kJniVersion;
}

void standInForJava(std::function<void(std::string_view)> standIn) { javaStandIn = std::move(standIn); }

}  // namespace kh
