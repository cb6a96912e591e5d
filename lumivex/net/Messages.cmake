# Camera frames and the messages spoken with the tracking core, in the lumivexnet library.
target_sources(lumivexnet PRIVATE
  ApiAnswer.h
  ClientApi.cpp ClientApi.h
  DeviceFrame.cpp DeviceFrame.h
  Frame.cpp Frame.h FramePool.h
  RawFbFrame.cpp RawFbFrame.h
  RecycledFrame.cpp RecycledFrame.h
  RequestSending.h
  ServerApi.cpp ServerApi.h
  Transaction.cpp Transaction.h TransactionT.h
  TransactionAnswer.cpp TransactionAnswer.h
  TransactionLink.cpp TransactionLink.h
  TransactionServer.cpp TransactionServer.h
  UpdateFrameTransaction.cpp UpdateFrameTransaction.h)
tesmir_add_schemas(lumivexnet OBJECT_API SHARED_PTR
  SCHEMAS fbs/Helpers.fbs fbs/Camera.fbs fbs/Device.fbs
  TEXTLESS fbs/DetectionBoundingBox.fbs fbs/Frame.fbs fbs/DeviceFrame.fbs fbs/Message.fbs)

tesmir_add_test(lumivexnet_message_tests LABEL lumivexnet
  SOURCES
    tests/FrameTest.cpp tests/DeviceFrameTest.cpp tests/MessageTest.cpp tests/TransactionServerTest.cpp
    tests/ServerApiTest.cpp tests/TransactionLinkTest.cpp tests/MessageCorruptionTest.cpp
  LIBS lumivexnet lumivexnet_testing fuzz_lumivexnetmessage_entries Qt5::Network)
