set(HF_TEST_net_SOURCES
  platform/net/HttpModuleTest.cpp
  platform/net/PingTest.cpp
  platform/net/UriTest.cpp
  platform/net/WebRequestTest.cpp
)
