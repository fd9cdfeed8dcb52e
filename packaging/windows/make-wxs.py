#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the installer's WiX source for wixl from the program's folder: every file of the folder
# into Program Files\Vertilada for the whole machine, the program with its icon in the Start menu,
# an entry under "Apps" / "Programs and Features" that removes it again (with its folder, its help
# and home pages and its size), and an installed version, older or the same, replaced in place. Each component's GUID follows from its path, so that one file keeps one GUID
# across versions, as Windows Installer wants. The installer's own names are in Latin letters:
# wixl 0.101 writes every text with other letters as an empty one (a folder, a shortcut, the
# product's name all nameless), so Cyrillic stays inside the program.
#   make-wxs.py --folder DIR --version X.Y --manufacturer NAME --homepage URL --help-url URL
#               --output FILE.wxs [--msi FILE.msi]
# With --msi it also builds the MSI (wixl, then msibuild for what wixl cannot write).
import argparse
import os
import subprocess
import uuid
from xml.sax.saxutils import quoteattr

# The one GUID of the product across all its versions: an MSI with it replaces an older one.
UPGRADE_CODE = "6c3f8e0a-3a1d-4f8e-9b57-0d5c2a4b7e11"
NAMESPACE = uuid.UUID(UPGRADE_CODE)

parser = argparse.ArgumentParser()
parser.add_argument("--folder", required=True)
parser.add_argument("--version", required=True)
parser.add_argument("--manufacturer", required=True)
parser.add_argument("--homepage", required=True)
parser.add_argument("--help-url", required=True)
parser.add_argument("--output", required=True)
parser.add_argument("--msi")
args = parser.parse_args()


def ident(prefix, relative):
    return prefix + "_" + uuid.uuid5(NAMESPACE, relative).hex[:24]


def guid(relative):
    return str(uuid.uuid5(NAMESPACE, relative)).upper()


lines = []
components = []


def source(path):
    """The path as wixl wants it: relative to the folder of the .wxs, where it runs."""
    return os.path.relpath(path, os.path.dirname(os.path.abspath(args.output)))


def directory(path, relative, depth):
    pad = "  " * depth
    for name in sorted(os.listdir(path)):
        full = os.path.join(path, name)
        rel = f"{relative}/{name}" if relative else name
        if os.path.isdir(full):
            lines.append(f"{pad}<Directory Id={quoteattr(ident('d', rel))} Name={quoteattr(name)}>")
            directory(full, rel, depth + 1)
            lines.append(f"{pad}</Directory>")
            continue
        cid = "program" if rel == "vertilada.exe" else ident("c", rel)
        components.append(cid)
        fid = "vertilada.exe" if rel == "vertilada.exe" else ident("f", rel)
        lines.append(f"{pad}<Component Id={quoteattr(cid)} Guid={quoteattr(guid(rel))} Win64=\"yes\">")
        lines.append(f"{pad}  <File Id={quoteattr(fid)} Name={quoteattr(name)} "
                     f"Source={quoteattr(source(full))} KeyPath=\"yes\"/>")
        lines.append(f"{pad}</Component>")


directory(args.folder, "", 5)
# The size of the installed folder, in KiB, as the uninstall entry gives it.
size = sum(os.path.getsize(os.path.join(d, f)) for d, _, names in os.walk(args.folder)
           for f in names)
size_kib = (size + 1023) // 1024
version = args.version if args.version.count(".") >= 2 else args.version + ".0"
icon = source(os.path.join(args.folder, "vertilada.ico"))
components += ["startmenu", "size"]
refs = "\n".join(f"      <ComponentRef Id={quoteattr(c)}/>" for c in components)
files = "\n".join(lines)
text = f"""<?xml version="1.0" encoding="utf-8"?>
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
  <Product Id="*" Name="Vertilada" Language="1049" Version="{version}"
           Manufacturer={quoteattr(args.manufacturer)} UpgradeCode="{UPGRADE_CODE.upper()}">
    <Package InstallerVersion="500" Compressed="yes" InstallScope="perMachine"
             Languages="1049" Manufacturer={quoteattr(args.manufacturer)}
             Description="Vertilada {args.version}"
             Comments="Five mini-programs in one window. GPL-3.0-or-later."/>
    <MajorUpgrade DowngradeErrorMessage="A newer version of Vertilada is installed already."/>
    <Media Id="1" Cabinet="vertilada.cab" EmbedCab="yes"/>
    <Icon Id="vertilada.ico" SourceFile={quoteattr(icon)}/>
    <Property Id="ARPPRODUCTICON" Value="vertilada.ico"/>
    <Property Id="ARPNOMODIFY" Value="1"/>
    <Property Id="ARPURLINFOABOUT" Value={quoteattr(args.homepage)}/>
    <Property Id="ARPHELPLINK" Value={quoteattr(args.help_url)}/>
    <!-- The folder of the uninstall entry is the one installed into, chosen or not. -->
    <CustomAction Id="installlocation" Property="ARPINSTALLLOCATION" Value="[INSTALLDIR]"
                  Execute="immediate"/>
    <!-- Its size too: Windows Installer works it out itself, but Wine writes 0. The value is
         written after the entry is made (RegisterProduct, 6100), which would write over it. -->
    <InstallExecuteSequence>
      <Custom Action="installlocation" Sequence="1001"/>
      <WriteRegistryValues Sequence="6150"/>
    </InstallExecuteSequence>
    <Directory Id="TARGETDIR" Name="SourceDir">
      <Directory Id="ProgramFiles64Folder">
        <Directory Id="INSTALLDIR" Name="Vertilada">
{files}
        </Directory>
      </Directory>
      <Component Id="size" Guid="{guid('uninstall entry size')}" Win64="yes">
        <RegistryValue Root="HKLM" Key="Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\[ProductCode]"
                       Name="EstimatedSize" Type="integer" Value="{size_kib}" KeyPath="yes"/>
      </Component>
      <Directory Id="ProgramMenuFolder">
        <Component Id="startmenu" Guid="{guid('start menu')}" Win64="yes">
          <Shortcut Id="startmenu" Name="Vertilada" Description="Five mini-programs in one window"
                    Target="[INSTALLDIR]vertilada.exe" WorkingDirectory="INSTALLDIR"
                    Icon="vertilada.ico"/>
          <RegistryValue Root="HKLM" Key="Software\\Vertilada" Name="startmenu" Type="integer"
                         Value="1" KeyPath="yes"/>
        </Component>
      </Directory>
    </Directory>
    <Feature Id="program" Title="Vertilada" Level="1">
{refs}
    </Feature>
  </Product>
</Wix>
"""
with open(args.output, "w", encoding="utf-8") as f:
    f.write(text)

if args.msi:
    wxs = os.path.abspath(args.output)
    msi = os.path.abspath(args.msi)
    subprocess.run(["wixl", "-a", "x64", "-o", msi, wxs], check=True, cwd=os.path.dirname(wxs))
    # An installed product of the same version is replaced too, as an older one is: every build
    # gets a product code of its own, and a rebuilt MSI of one version would otherwise install
    # beside the other as a second product. wixl writes the rule that finds the product to
    # replace for older versions only (it ignores IncludeMaximum), so the rule is written again
    # with its maximum included (513: the features migrate, VersionMax counts). The other rule,
    # which refuses a downgrade, finds newer versions only, and stays.
    rule = "`Upgrade` WHERE `ActionProperty` = 'WIX_UPGRADE_DETECTED'"
    subprocess.run(["msibuild", msi, "-q", f"DELETE FROM {rule}"], check=True)
    subprocess.run(["msibuild", msi, "-q",
                    "INSERT INTO `Upgrade` (`UpgradeCode`, `VersionMax`, `Attributes`, "
                    f"`ActionProperty`) VALUES ('{{{UPGRADE_CODE.upper()}}}', '{version}', 513, "
                    "'WIX_UPGRADE_DETECTED')"], check=True)
