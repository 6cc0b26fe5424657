#pragma once
// What start-up builds from the databases once cDatabase::Load succeeded.

// The working copies of the effect lists, then, in this order, the animation
// step lists, the effect step lists, and the character-effect and
// screen-effect parameter sets, into their globals.
void BuildDatabaseTables();
