# How our programs are linked, chosen for start-up time: every shared library
# costs the dynamic loader a search of its symbols at each start.
include(CheckLinkerFlag)

# SQLite, pugixml and zlib are linked statically where their archives are
# installed. Bullet and Recast/Detour exist only as shared objects. The HTTP
# library (with TLS and compression) is reached only through the module that
# platform/net opens on first use, so the programs do not load it at start.
if(TARGET pugixml::static)
  set_target_properties(pugixml::pugixml PROPERTIES INTERFACE_LINK_LIBRARIES pugixml::static)
endif()
find_file(HF_SQLITE_ARCHIVE libsqlite3.a PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE} NO_DEFAULT_PATH)
if(HF_SQLITE_ARCHIVE AND TARGET SQLite::SQLite3)
  set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION ${HF_SQLITE_ARCHIVE})
  set_property(TARGET SQLite::SQLite3 APPEND PROPERTY INTERFACE_LINK_LIBRARIES m ${CMAKE_DL_LIBS} Threads::Threads)
endif()
find_file(HF_ZLIB_ARCHIVE libz.a PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE} NO_DEFAULT_PATH)
if(HF_ZLIB_ARCHIVE AND TARGET ZLIB::ZLIB)
  # FindZLIB may also name the library per configuration.
  set_target_properties(ZLIB::ZLIB PROPERTIES IMPORTED_LOCATION ${HF_ZLIB_ARCHIVE}
    IMPORTED_LOCATION_RELEASE ${HF_ZLIB_ARCHIVE} IMPORTED_LOCATION_DEBUG ${HF_ZLIB_ARCHIVE})
endif()

# The LLVM linker where it is installed: the test programs are several hundred
# megabytes of debug objects, and the default linker took about 5 GB and most of
# a minute for the largest, so two links beside a parallel compile could run a
# machine of 24 GB out of memory. Archives are thin (they name the objects
# instead of copying them), which saves writing each library twice.
check_linker_flag(CXX "-fuse-ld=lld" HF_LINKER_LLD)
if(HF_LINKER_LLD)
  add_link_options(-fuse-ld=lld)
endif()
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

# Relative relocations packed into a bitmap: the loader applies them in a
# fraction of the time and touches fewer pages.
if(HF_LINKER_LLD)
  # lld 14 only warns of a -z value it does not know, so warnings fail the check.
  set(CMAKE_REQUIRED_FLAGS "-fuse-ld=lld -Wl,--fatal-warnings")
endif()
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" HF_LINKER_PACKS_RELOCS)
unset(CMAKE_REQUIRED_FLAGS)
if(HF_LINKER_PACKS_RELOCS)
  add_link_options(-Wl,-z,pack-relative-relocs)
endif()

# The sanitized programs link at a fixed address: the tests start them
# thousands of times, and position-independent each start applied tens of
# millions of relocations (every sanitizer check carries a record of pointers),
# about a second and a gigabyte of private memory before main. The game a
# player runs (the release build) stays position-independent.
if(HF_SANITIZE)
  add_link_options(-no-pie)
endif()

# The test programs take gigabytes each to link; a few links at a time keep a
# parallel build within a small machine's memory, and in the sanitized build,
# whose programs are the largest, one at a time.
if(HF_SANITIZE)
  set_property(GLOBAL APPEND PROPERTY JOB_POOLS hf_link=1)
else()
  set_property(GLOBAL APPEND PROPERTY JOB_POOLS hf_link=2)
endif()
set(CMAKE_JOB_POOL_LINK hf_link)
