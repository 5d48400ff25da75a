// A record store whose executable folder is a temporary folder of the test, so "Setting.ini" lies there.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "TestFiles.h"
#include "platform/ModulePath.h"
#include "storage/RecordStore.h"

class RecordStoreFixture : public ::testing::Test {
protected:
    void SetUp() override { platform::SetExecutableDirectoryForTesting(m_dir.Path()); }
    void TearDown() override { platform::SetExecutableDirectoryForTesting(""); }
    std::string Settings() const { return m_dir.File("Setting.ini"); }

    TempDir m_dir;
    CRecordStore m_store;
};
