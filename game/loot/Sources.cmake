set(HF_game_loot_SOURCES
  loot/BoxTrigger.cpp
  # Fixed content of fresh locations: preset-filled containers.
  loot/fillers/PresetContainerFiller.cpp
  loot/fillers/PresetContainerListFiller.cpp
  loot/fillers/PresetItems.cpp
  loot/fillers/StarterBoxContent.cpp
  loot/fillers/StarterBoxFiller.cpp
  loot/fillers/ContainerRequiredItems.cpp
  loot/BoxUI.cpp
  loot/ContainerSerialization.cpp
  loot/HackLootContainerView.cpp
  loot/HackLootModel.cpp
  loot/InventoryLootGenerator.cpp
  loot/LootTable.cpp
  loot/LootTableRoller.cpp
  loot/LootWindow.cpp
  loot/PrefsContainerSaver.cpp
  # Loot generation: the table and template registries and the tier step.
  loot/generation/LootGeneratorRegistry.cpp
  loot/generation/LootTableRegistry.cpp
  loot/generation/TieredLootGenerator.cpp
  # Loot containers placed in a location's scenes.
  loot/containers/BreakableContainerObject.cpp
  loot/containers/ContainerObject.cpp
  loot/containers/DestructibleContainerObject.cpp
  loot/containers/ExplosiveContainer.cpp
  loot/containers/FrankieContainerObject.cpp
  loot/containers/MonsterLootObject.cpp
  # The mail: gifts waiting to be taken, and their controllers.
  loot/mail/LegacyMailMigrator.cpp
  loot/mail/MailBoxStateController.cpp
  loot/mail/MailController.cpp
  loot/mail/MailModel.cpp
  loot/mail/MailTypes.cpp
  loot/mail/StarterMailGifts.cpp
  # Loot boxes: owned, granted, opened and shown.
  loot/lootbox/LootboxAssetController.cpp
  loot/lootbox/LootboxController.cpp
  loot/lootbox/LootboxItemView.cpp
  loot/lootbox/LootboxModel.cpp
  # Saved texts of the home's boxes and stations, the raiders' pick and the home storage boxes.
  loot/ContainerRecordText.cpp
  loot/ContainerSaveSerializer.cpp
  loot/HomeStorageBox.cpp
  loot/SavedItemRecord.cpp
)
