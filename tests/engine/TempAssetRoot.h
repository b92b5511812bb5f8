/*
 * Points the engine's global assets root at a private temporary folder for the lifetime of the
 * object, then restores the old root and deletes the folder.
 */
#pragma once
// A fresh, empty assets root for one test; the previous root comes back afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Assets.h"

class TempAssetRoot {
public:
    TempAssetRoot() : previous_(engine::Assets::Root()) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps parallel test processes apart. Two objects alive in one test would
        // share this folder, and the second would empty it.
        dir_ = std::filesystem::temp_directory_path() /
               ("tp-assets-" + std::to_string(::getpid()) + "-" +
                (info ? std::string(info->test_suite_name()) + "." + info->name() : "x"));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Assets::SetRoot(dir_.string());
    }
    ~TempAssetRoot() {
        engine::Assets::SetRoot(previous_);
        std::error_code ec;
        // The error_code overload reports failure without throwing, which would end the program
        // from a destructor.
        std::filesystem::remove_all(dir_, ec);
    }
    TempAssetRoot(const TempAssetRoot&) = delete;
    TempAssetRoot& operator=(const TempAssetRoot&) = delete;

    // Writes <root>/<relative> (the relative path includes any extension).
    void Write(const std::string& relative, const std::string& text) const {
        const auto file = dir_ / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk when
        // Write returns.
        std::ofstream(file, std::ios::binary) << text;
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::string previous_;
    std::filesystem::path dir_;
};
