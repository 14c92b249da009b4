# The Android host through JNI: built here against the JDK's jni.h, and
# tested in a real Java VM with a stand-in activity compiled by javac. Not in
# a sanitizer build: the VM's own use of signals and memory is not ours to check.
option(WUMBLY_JNI "Build and test the Android host against the JDK" ON)
if(NOT WUMBLY_JNI OR WUMBLY_SANITIZE)
  return()
endif()
if(NOT DEFINED ENV{JAVA_HOME} AND EXISTS /usr/lib/jvm/default-java)
  set(JAVA_HOME /usr/lib/jvm/default-java)
endif()
find_package(JNI COMPONENTS JVM)
find_package(Java COMPONENTS Development)
if(NOT JNI_FOUND OR NOT Java_JAVAC_EXECUTABLE)
  message(WARNING "no JDK found (Debian package default-jdk-headless): the Android host is not built or tested")
  return()
endif()

wumbly_layer(wumbly_jni_host DIRS platform/jni SEES ${WUMBLY_ENGINE_ROOMS} platform/jni LINK wumbly_platform)
target_include_directories(wumbly_jni_host SYSTEM PUBLIC ${JNI_INCLUDE_DIRS})
# The Java class whose static native sendMessage the library binds as it loads.
string(REPLACE "." "/" wumbly_java_package "${WUMBLY_PACKAGE_ID}")
set(WUMBLY_JNI_BRIDGE_CLASS "${wumbly_java_package}/WumblyBridge" CACHE STRING
  "The host's bridge class in JNI form, bound in JNI_OnLoad")
target_compile_definitions(wumbly_jni_host PRIVATE WUMBLY_JNI_BRIDGE_CLASS="${WUMBLY_JNI_BRIDGE_CLASS}")

file(GLOB wumbly_java_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/jni/com/tobbin/wumbly/*.java)
set(wumbly_java_classes ${CMAKE_BINARY_DIR}/java)
set(wumbly_java_stamp ${wumbly_java_classes}/classes.stamp)
add_custom_command(OUTPUT ${wumbly_java_stamp}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${wumbly_java_classes}
  COMMAND ${Java_JAVAC_EXECUTABLE} -d ${wumbly_java_classes} ${wumbly_java_sources}
  COMMAND ${CMAKE_COMMAND} -E touch ${wumbly_java_stamp}
  DEPENDS ${wumbly_java_sources}
  COMMENT "Compiling the stand-in Java activity" VERBATIM)
add_custom_target(wumbly_java_standin DEPENDS ${wumbly_java_stamp})

add_executable(wumbly_jni_tests ${CMAKE_SOURCE_DIR}/tests/jni/jni_host_test.cpp)
add_dependencies(wumbly_jni_tests wumbly_java_standin)
target_link_libraries(wumbly_jni_tests PRIVATE wumbly_jni_host wumbly_app_lib ${JAVA_JVM_LIBRARY} GTest::gtest GTest::gtest_main)
target_compile_definitions(wumbly_jni_tests PRIVATE WUMBLY_JNI_CLASSES="${wumbly_java_classes}")
# libjvm is found at run time where the JDK keeps it.
get_filename_component(wumbly_jvm_dir ${JAVA_JVM_LIBRARY} DIRECTORY)
set_target_properties(wumbly_jni_tests PROPERTIES BUILD_RPATH "${wumbly_jvm_dir}")
gtest_discover_tests(wumbly_jni_tests DISCOVERY_TIMEOUT 60)
