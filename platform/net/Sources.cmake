set(HF_net_SOURCES
  net/LocalHttpServer.cpp
  net/Uri.cpp
  net/WebRequest.cpp
)
