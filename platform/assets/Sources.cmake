set(HF_assets_SOURCES
  assets/AppInfo.cpp
  assets/AssetBundle.cpp
  assets/AssetDatabase.cpp
  assets/AssetFolder.cpp
  assets/AssetPath.cpp
  assets/ContentFolder.cpp
  assets/ResourceLoaders.cpp
  assets/ResourceRequest.cpp
  assets/Resources.cpp
  assets/Sprite.cpp
  assets/StreamingAssets.cpp
  assets/TextAsset.cpp
)
# The source tree's content folder, the last place ContentFolder::Find looks.
set_source_files_properties(assets/ContentFolder.cpp PROPERTIES
  COMPILE_DEFINITIONS "HF_SOURCE_CONTENT_DIR=\"${PROJECT_SOURCE_DIR}/content\"")
