# Undoable commands of the replicated tree; part of netrep, included from replication/.
set(netrepCommandDir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(netrep PRIVATE
  ${netrepCommandDir}/Command.cpp ${netrepCommandDir}/Command.h
  ${netrepCommandDir}/IStack.h ${netrepCommandDir}/TableCommand.h
  ${netrepCommandDir}/MemoryUse.cpp ${netrepCommandDir}/MemoryUse.h
  ${netrepCommandDir}/Stack.cpp ${netrepCommandDir}/Stack.h
  ${netrepCommandDir}/FlatbuffersValues.cpp ${netrepCommandDir}/FlatbuffersValues.h
  ${netrepCommandDir}/JsonProperties.cpp ${netrepCommandDir}/JsonProperties.h
  ${netrepCommandDir}/BasePropertyCommand.cpp ${netrepCommandDir}/BasePropertyCommand.h ${netrepCommandDir}/PropertyCommand.h
  ${netrepCommandDir}/BaseMethodCommand.cpp ${netrepCommandDir}/BaseMethodCommand.h ${netrepCommandDir}/MethodCommand.h
  ${netrepCommandDir}/UniqueCommand.cpp ${netrepCommandDir}/UniqueCommand.h
  ${netrepCommandDir}/MacroCommand.cpp ${netrepCommandDir}/MacroCommand.h
  ${netrepCommandDir}/BaseInsertCommand.cpp ${netrepCommandDir}/BaseInsertCommand.h
  ${netrepCommandDir}/BaseUidPairCommand.h ${netrepCommandDir}/BaseMoveCommand.h ${netrepCommandDir}/BaseSwapCommand.h
  ${netrepCommandDir}/BaseEraseCommand.cpp ${netrepCommandDir}/BaseEraseCommand.h
  ${netrepCommandDir}/ListCommand.h ${netrepCommandDir}/KeyedCommand.h
  ${netrepCommandDir}/InsertCommand.h ${netrepCommandDir}/AppendCommand.h
  ${netrepCommandDir}/MoveCommand.h ${netrepCommandDir}/SwapCommand.h
  ${netrepCommandDir}/EraseCommand.h ${netrepCommandDir}/ClearCommand.h)
# QUndoStack lives in QtWidgets in Qt 5; no widget is created.
target_link_libraries(netrep PUBLIC Qt5::Widgets)
tesmir_add_schemas(netrep SCHEMAS ${netrepCommandDir}/fbs/Variant.fbs ${netrepCommandDir}/fbs/Command.fbs ${netrepCommandDir}/fbs/ListCommand.fbs)

if(TESMIR_BUILD_TESTS)
  add_subdirectory(${netrepCommandDir}/tests ${CMAKE_CURRENT_BINARY_DIR}/command/tests)
endif()
